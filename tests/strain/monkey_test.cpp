#include "strain/monkey.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iostream>

#include "app/controllers/role_ctrl.h"
#include "app/models/shop/shop_model.h"
#include "app/utils/lang.h"
#include "engine/base/format.h"
#include "engine/ui/list_view.h"
#include "server/arena_service.h"
#include "server/fund_service.h"
#include "server/lucky_bag.h"
#include "server/shop_service.h"
#include "support/game_test.h"
#include "support/screen.h"

namespace reef::test {
namespace {

int setting(const char* name, int usual) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::stoi(value) : usual;
}

/// The screens behind the doors of the lobby and of a classic room's icons, and what those lead to on the way to a
/// purchase, which a long game must have seen all of. Some doors appear only with server switches or in other rooms:
/// those are printed with the rest, not required. So are the settings, which seed 7 does not open in 30 minutes.
constexpr std::array DOORS{
    SHOP_VIEW,           PAY_MORE_CHOOSE, ACTIVITY_VIEW,  FUND_VIEW,    EXCHANGE_VIEW, BOWL_VIEW,
    VIP_ROOM_VIEW,       WISHWELL,        LUCKY_BAG,      MAIL_VIEW,    CUSTOMER_VIEW, ROLE_INFO_VIEW,
    FIRST_RECHARGE_VIEW, MONTH_CARD_VIEW, WEEKGIFT_VIEW,  SEVEN_LOGIN,  INVITE_VIEW,   NEW_SIGN_VIEW,
    DISK_VIEW,           CATCH_FISH_UI,   CRAZY_BOX_VIEW, ONLINE_AWARD, HELP_VIEW,     PLAY_GUIDE_VIEW};
constexpr int LONG_GAME_MINUTES = 30;

class Strain : public GameTest {
protected:
    /// As the server that people try the game on: a running match is offered to whoever sits in a room, arena rooms
    /// wait for players, and the role has cards and bags to draw with.
    Strain() {
        auto& arena = server.feature<server::ArenaService>();
        arena.offersRunningMatch = true;
        arena.openLobbiesToTry();
        role().treasure += 200;
        server.feature<server::LuckyBagGame>().giveBags(role().id, 5);
    }

    /// At rest, what the lobby shows of the role equals the server's record: its gold, its cards, its exchanges and
    /// what the shop shows as bought.
    void expectShownAsOnServer() {
        const server::Role* played = server.roles().find(modelOf<RoleCtrl>().getRoleId());
        ASSERT_NE(played, nullptr);
        EXPECT_EQ(player.textOf("Text_gold"), std::to_string(played->gold));
        EXPECT_EQ(player.textOf("Text_card"), std::to_string(played->treasure));
        expectShopAsOnServer(*played);

        viewManager->showView(EXCHANGE_RECORDS_VIEW);
        player.wait(1);
        const auto& rows = viewManager->getViewByName(EXCHANGE_RECORDS_VIEW)->child<ListView>("listRecords").items();
        EXPECT_EQ(std::ranges::count_if(rows, [](const Ref<Node>& row) { return row->isVisible(); }),
                  std::ssize(server.feature<server::FundService>().ordersOf(played->id)));
        viewManager->close(EXCHANGE_RECORDS_VIEW);
        player.wait(0.5);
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
            player.wait(0.5);
            return count;
        };
        auto& shop = server.feature<server::ShopService>();
        EXPECT_EQ(countShown(ShopConst::Tab::GIFT, {"SHOP_BOUGHT"}),
                  countOnServer("shop_gift", [&](int id) { return shop.hasBought(played.id, id); }));
        EXPECT_EQ(countShown(ShopConst::Tab::GUN, {"SHOP_EQUIP", "SHOP_EQUIPPED"}),
                  countOnServer("shop_gun", [&](int id) { return std::ranges::count(played.guns, id) > 0; }));
    }
};

// For a long game: REEFSHOT_MONKEY_MINUTES=30 REEFSHOT_MONKEY_SEED=7 ./dev test Monkey
TEST_F(Strain, AMonkeyCanNeitherBreakTheGameNorGetStuck) {
    constexpr int MINUTES_PER_ROUND = 2;
    logInToLobby();
    const auto seed = static_cast<std::uint64_t>(setting("REEFSHOT_MONKEY_SEED", 1));
    const int minutes = setting("REEFSHOT_MONKEY_MINUTES", 4);
    Monkey monkey(*this, seed);

    for (int minute = 0; minute < minutes; minute += MINUTES_PER_ROUND) {
        SCOPED_TRACE(fmt::format("from minute {}", minute));
        // Left to chance, the sea would be one door among twenty.
        if (minute / MINUTES_PER_ROUND % 2 == 0) player.tap("Button_normal");
        monkey.play(MINUTES_PER_ROUND * 60);
        ASSERT_TRUE(monkey.findWayHome()) << screen::describe() << "\nin reach:" << monkey.describeReach();
        expectShownAsOnServer();
    }

    std::string unreached;
    for (const ViewKey& key : ViewConfig::all()) {
        if (!monkey.reached().contains(key.name)) unreached += fmt::format(" {}", key.name);
    }
    std::cout << fmt::format("seed {}: {} of {} screens reached; never:{}\n", seed, monkey.reached().size(),
                             ViewConfig::all().size(), unreached);
    if (minutes >= LONG_GAME_MINUTES) {
        for (const ViewKey& door : DOORS) EXPECT_TRUE(monkey.reached().contains(door.name)) << door.name;
    }
}

}  // namespace
}  // namespace reef::test
