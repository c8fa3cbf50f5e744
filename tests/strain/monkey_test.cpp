#include "strain/monkey.h"
#include "app/models/catalogues.h"
#include "strain/happenings.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iostream>
#include <map>
#include <set>
#include <string>

#include "app/controllers/role_ctrl.h"
#include "app/models/shop/shop_model.h"
#include "app/utils/lang.h"
#include "engine/base/format.h"
#include "engine/ui/list_view.h"
#include "server/arena_service.h"
#include "server/exchange_shop.h"
#include "server/lucky_bag.h"
#include "server/room/room.h"
#include "server/room_service.h"
#include "server/shop_service.h"
#include "server/wallet.h"
#include "support/game_test.h"
#include "support/screen.h"

namespace reef::test {
namespace {

int setting(const char* name, int usual) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::stoi(value) : usual;
}

/// Screens that no way in this build of the game opens, so that only the gallery shows them, each with the reason.
/// Every other screen is in reach, and `./dev long-game` names those that none of its seeds has seen.
constexpr std::pair<ViewKey, std::string_view> OUT_OF_REACH[] = {
    {COUPON_PRIZE, "nothing opens it"},
    {DAILY_WELFARE_VIEW, "nothing opens it"},
    {GET_LOGIN_INFO_FAIL_VIEW, "nothing opens it"},
    {LOGIN_BIND_ACCOUNT, "nothing opens it"},
    {RECHARGE_ACTIVITY, "nothing opens it"},
    {GUN_UNLOCK_VIEW, "nothing opens it"},
    {DIALOGUE_VIEW, "only the older map's head frames open it"},
    {REPLACE_PACKAGE_VIEW, "nothing asks for the download record that opens it"},
    {BOX_VIEW, "its room icon is hidden in game by the icon table"},
    {COUPON_VIEW, "its room icon is hidden in game by the icon table"},
    {RECHARGE_DISK, "its room icon is hidden in game by the icon table"},
    {SUPER_VIP, "its room icon is hidden in game by the icon table"},
    {SUPER_VIP_CONCAT, "behind SUPER_VIP"},
    {LUCKY_TICKET, "its room icon is hidden in game by the icon table"},
    {LUCKY_GUESS, "behind LUCKY_TICKET"},
    {LUCKY_GUESS_RESULT, "behind LUCKY_TICKET"},
    {BLESSING_VIEW, "its room icon is hidden in game by the icon table"},
    {BLESSING_AWARDS, "behind BLESSING_VIEW"},
    {SDK_LOGIN_VIEW, "builds with a channel's login"},
    {SDK_REG_VIEW, "builds with a channel's login"},
    {SDK_DEL_VIEW, "builds with a channel's login"},
    {SDK_SEARCH_PWD_VIEW, "builds with a channel's login"},
    {PAY_VIEW, "builds whose payment kit asks for the pay window"},
    {PAY_CONFIRM_VIEW, "behind PAY_VIEW"},
    {PAY_VIEW_SHOUQ, "the build of platform 101"},
    {PAY_MORE_CHOOSE_YINNI, "the Google Play and Indonesian builds"},
};

/// Screens that a player reaches, but through what a monkey's half hour on this server does not bring about on every
/// seed. `./dev long-game` tells of each reachable screen, these and the rest alike, whether one of its seeds saw it.
constexpr std::array SELDOM{
    // Deep behind other screens, or behind a slide-out menu: the fruit machine, the play guide, the invitation's
    // pictures, the day's share (on the activity centre's second page), the boss records (whose page shows only once a
    // gift code has been redeemed: pasted or typed alone into a code box, then Redeem), the hunt with its prizes and
    // ranking, the password change (the Chinese game's profile, with a bound phone).
    FRUIT_VIEW, PLAY_GUIDE_VIEW, ILLUSTRATION_VIEW, SHARE_VIEW, ACTIVITY_BOSS_RECORD, LOTTERY_VIEW, LOTTERY_PRIZE,
    LOTTERY_RANK, ROLE_CHANGE_PASSWORD,
    // A whole match sat out to its end, and the arena list's pop-ups, which a return from a match opens. The running
    // match is offered once a login, a few seconds after the player first sits in a room, through the room's banner,
    // which some seeds never take.
    ARENA_RESULT_VIEW, ARENA_CREATE_VIEW, ARENA_PWD_VIEW, ARENA_RECORD_VIEW, ARENA_RULE_VIEW,
    // A reset by phone, in one visit of its form once the phone is bound: the number, a tap for the code, the code
    // that the phone then receives, a new password and Confirm, each in its box and none spoilt by a later word.
    GET_LOGIN_INFO_SUC_VIEW,
    // A red packet is there for a minute after each drop of the evening's rain, and only in a room.
    RED_PACKET_VIEW,
    // The pop-up of a single gun won: the gift gun's mail taken on its own, or a pack or a shop gun that holds one gun.
    // A player who takes the gift with other mail sees the pop-up of several prizes instead.
    AWARD_GUN_VIEW,
    // The rename, from the profile's name button, among the profile's many buttons.
    ROLE_CHANGE_NAME,
    // A weekly pack paid for while its window stays open, once the payment app pays.
    WEEK_GIFT_CONFIRM_VIEW,
    // The help for new players comes at the first visit to the sea of a role's first session: a drop back to the
    // login, or the restart after the first rounds, before the new player has found the sea takes it away.
    NEW_USER_GUIDE_VIEW,
    // Reached by most games, but one seed's path can pass them by: the treasure bowl (behind the lobby's slide-out
    // menu), the arena ranking's prize table, the exchange's address form, and the first top-up's offer (one of the
    // lobby's many icons, and gone once a first top-up has been paid).
    BOWL_VIEW, ARENA_RANK_AWARD, EXCHANGE_CONTACT_VIEW, FIRST_RECHARGE_VIEW};

bool isReachable(std::string_view key) {
    return std::ranges::none_of(OUT_OF_REACH, [&](const auto& out) { return out.first.name == key; });
}

/// A screen that a long game almost always reaches on any one seed.
bool isUsuallyReached(std::string_view key) {
    return isReachable(key) && std::ranges::find(SELDOM, key, &ViewKey::name) == SELDOM.end();
}

constexpr int LONG_GAME_MINUTES = 30;

/// By the minute that they begin at, the rounds of the long game in which the player has something in mind, with the
/// screens that it looks for, the one it wants most first.
std::map<int, std::vector<std::string>> roundsWithAPurpose() {
    return {
        // The gift code that it has copied from a message: where to redeem it.
        {8, {std::string(SETTING_VIEW.name)}},
        // Locked out on this phone, as its password was changed on its tablet: the reset by phone.
        {14, {std::string(GET_LOGIN_INFO_SUC_VIEW.name), std::string(GET_LOGIN_INFO_VIEW.name)}},
    };
}

class Strain : public GameTest {
protected:
    /// As the server that people try the game on: a running match is offered to whoever sits in a room, arena rooms
    /// wait for players, and the role has cards and bags to draw with.
    Strain() {
        rolesHaveTakenTheNextDayGift = false;
        auto& arena = server.feature<server::ArenaService>();
        arena.offersRunningMatch = true;
        arena.openLobbiesToTry();
        server.roles().created.add([this](server::Role& made) {
            played_ = made.id;
            made.treasure += 200;
            server.feature<server::LuckyBagGame>().giveBags(made.id, 5);
        });
    }

    /// A round in the arena: the monkey plays until it has found its own way into a match (the running one that a room
    /// offers, or one of a room of the arena's list), sits it out, and plays on from where its results leave it.
    void playArenaRound(Monkey& monkey, double seconds) {
        constexpr double GLANCE = 5;
        const auto sitsInMatch = [this] {
            const server::Room* room = server.feature<server::RoomService>().roomOf(played_);
            return room != nullptr && room->isMatch();
        };
        // It is not called away from a match that it sits in.
        for (const double end = server.clock().now() + seconds; server.clock().now() < end || sitsInMatch();) {
            if (sitsInMatch()) {
                monkey.sitOut(GLANCE);
            } else {
                // A running match is offered to whoever sits in a room.
                monkey.seek({std::string(ARENA_FISH_UI.name), std::string(CATCH_FISH_UI.name)}, GLANCE);
            }
        }
    }

    /// Starts the game as the player does, and plays its way to the lobby.
    void launchAndPlayIn(Monkey& monkey) {
        launch();
        ASSERT_TRUE(monkey.findWayHome()) << screen::describe() << "\nin reach:" << monkey.describeReach();
    }

    /// At rest, what the lobby shows of the role equals the server's record: its gold, its cards, its exchanges and
    /// what the shop shows as bought.
    void expectShownAsOnServer() {
        const server::Role* played = server.roles().find(modelOf<RoleCtrl>().getRoleId());
        ASSERT_NE(played, nullptr);
        // A loan that ran out while the shop is counted would count on one side only: the check waits until it has.
        double runsOutIn = 0;
        for (const auto& gun : server.feature<server::Wallet>().timedGuns(played->id)) {
            if (const double left = gun.endSec - server.clock().now(); left < 10) runsOutIn = std::max(runsOutIn, left);
        }
        if (runsOutIn > 0) player.wait(runsOutIn + 2);
        EXPECT_EQ(player.textOf("Text_gold"), countOf(played->gold));
        EXPECT_EQ(player.textOf("Text_card"), countOf(played->treasure));
        expectShopAsOnServer(*played);

        viewManager->showView(EXCHANGE_RECORDS_VIEW);
        player.wait(1);
        const auto& rows = viewManager->getViewByName(EXCHANGE_RECORDS_VIEW)->child<ListView>("listRecords").items();
        EXPECT_EQ(std::ranges::count_if(rows, [](const Ref<Node>& row) { return row->isVisible(); }),
                  std::ssize(server.feature<server::ExchangeShop>().ordersOf(played->id)));
        viewManager->close(EXCHANGE_RECORDS_VIEW);
        // Until it has gone, so that the monkey does not count it as a screen that it has reached.
        player.wait(1);
    }

    void expectShopAsOnServer(const server::Role& played) {
        const auto countOnServer = [this](const char* items, auto&& owns) {
            return std::ranges::count_if(server.table(items),
                                         [&](const Json& item) { return owns(item["id"].asInt()); });
        };
        const auto countShown = [this](ShopConst::Tab tab, std::initializer_list<const char*> captions) {
            viewManager->showView(SHOP_VIEW, ShopParams{tab});
            player.wait(1);
            const auto texts = player.textsIn(SHOP_VIEW.name);
            std::ptrdiff_t count = 0;
            for (const char* caption : captions) count += std::ranges::count(texts, _LANG(caption));
            viewManager->close(SHOP_VIEW);
            player.wait(1);
            return count;
        };
        auto& shop = server.feature<server::ShopService>();
        EXPECT_EQ(countShown(ShopConst::Tab::GIFT, {"SHOP_BOUGHT"}),
                  countOnServer("shop_gift", [&](int id) { return shop.hasBought(played.id, id); }));
        EXPECT_EQ(countShown(ShopConst::Tab::GUN, {"SHOP_EQUIP", "SHOP_EQUIPPED"}),
                  countOnServer("shop_gun", [&](int id) { return std::ranges::count(played.guns, id) > 0; }));
    }

    /// The role that the monkey made.
    server::RoleId played_ = 0;
};

// For a long game: REEFSHOT_MONKEY_MINUTES=30 REEFSHOT_MONKEY_SEED=7 ./dev test Monkey
TEST_F(Strain, AMonkeyCanNeitherBreakTheGameNorGetStuck) {
    constexpr int MINUTES_PER_ROUND = 2;
    constexpr int MINUTES_PER_ARENA_ROUND = 4;
    const auto seed = static_cast<std::uint64_t>(setting("REEFSHOT_MONKEY_SEED", 1));
    const int minutes = setting("REEFSHOT_MONKEY_MINUTES", 4);
    Monkey monkey(*this, seed);
    Happenings happenings(*this, monkey, seed);
    // As a new player: on a new device, through the notices, the login and the new role's form.
    ASSERT_NO_FATAL_FAILURE(launchAndPlayIn(monkey));

    const auto purposes = roundsWithAPurpose();
    std::set<std::string, std::less<>> reachedBefore;
    for (int minute = 0; minute < minutes;) {
        SCOPED_TRACE(fmt::format("from minute {}", minute));
        const int roundStart = minute;
        happenings.at(minute);
        if (minute > 0 && minute % MINUTES_PER_DAY == 0) {
            // The player comes back the next day, and once after a week away. The last days it plays the Chinese
            // game, whose profile also binds a phone and changes the password, and whose login screen has a
            // disclaimer.
            skipTime((minute == 2 * MINUTES_PER_DAY ? 7 : 1) * 24 * 3600.0);
            if (minute == 3 * MINUTES_PER_DAY) setLanguage("cn");
            ASSERT_NO_FATAL_FAILURE(launchAndPlayIn(monkey));
        }
        // In a long game, the first day and every third day begin with a round long enough to sit out a whole match;
        // a short one stays with the lobby's ways.
        if (minutes >= LONG_GAME_MINUTES && minute % (3 * MINUTES_PER_DAY) == 0) {
            playArenaRound(monkey, MINUTES_PER_ARENA_ROUND * 60);
            minute += MINUTES_PER_ARENA_ROUND;
        } else if (const auto purpose = purposes.find(minute);
                   minutes >= LONG_GAME_MINUTES && purpose != purposes.end()) {
            monkey.seek(purpose->second, MINUTES_PER_ROUND * 60);
            minute += MINUTES_PER_ROUND;
        } else {
            monkey.play(MINUTES_PER_ROUND * 60);
            minute += MINUTES_PER_ROUND;
        }
        ASSERT_TRUE(monkey.findWayHome()) << screen::describe() << "\nin reach:" << monkey.describeReach();
        expectShownAsOnServer();
        // Where a seed first came upon each screen, for whoever looks into why another seed does not.
        std::string added;
        for (const std::string& key : monkey.reached()) {
            if (!reachedBefore.contains(key)) added += " " + key;
        }
        std::cout << fmt::format("seed {}, minutes {} to {}: {} screens, new:{}\n", seed, roundStart, minute,
                                 monkey.reached().size(), added);
        reachedBefore = monkey.reached();
    }

    // A seed fails only for a fault. How far the game reached is told by `./dev long-game` over all its seeds, since on
    // a loaded machine one seed's path can pass any screen by.
    std::string unreached;
    std::string missed;
    std::string usuallyReached;
    for (const ViewKey& key : ViewConfig::all()) {
        if (monkey.reached().contains(key.name)) continue;
        unreached += fmt::format(" {}", key.name);
        if (isReachable(key.name)) missed += fmt::format(" {}", key.name);
        if (isUsuallyReached(key.name)) usuallyReached += fmt::format(" {}", key.name);
    }
    std::cout << fmt::format("seed {}: {} of {} screens reached; never:{}\n", seed, monkey.reached().size(),
                             ViewConfig::all().size(), unreached);
    // `./dev long-game` names those of these that no other seed reached either.
    std::cout << fmt::format("seed {}: reachable, not reached:{}\n", seed, missed);
    // Worth a look when a long game on a quiet machine misses one: a new door may have closed.
    if (minutes >= LONG_GAME_MINUTES)
        std::cout << fmt::format("seed {}: usually reached, not:{}\n", seed, usuallyReached);
}

}  // namespace
}  // namespace reef::test
