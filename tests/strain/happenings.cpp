#include "strain/happenings.h"

#include <algorithm>
#include <ranges>

#include "app/controllers/role_ctrl.h"
#include "app/models/login/stored_accounts.h"
#include "app/protocol/fund.h"
#include "app/protocol/protocol_map.h"
#include "engine/system/virtual_device.h"
#include "server/account_service.h"
#include "server/account_store.h"
#include "server/delivery_addresses.h"
#include "server/fund_service.h"
#include "server/mail_service.h"
#include "server/payment_service.h"
#include "server/role_service.h"
#include "server/sms_codes.h"
#include "server/version_service.h"
#include "server/wallet.h"
#include "strain/monkey.h"
#include "utils/session.h"

namespace reef::test {
namespace {

constexpr const char* PHONE = Monkey::PHONE.data();
constexpr double PHONE_GLANCE = 1;
/// How long the phone is without a network when the game starts in a tunnel.
constexpr double OFFLINE_SECONDS = 20;
constexpr double CHANCE_TO_PAY = 0.6;
/// Short enough to run out while the player is still at it.
constexpr std::int64_t LOAN_SECONDS = 60;
constexpr std::int64_t GIFT_SECONDS = 150;
/// Guns of the shop that no pack gives for good.
constexpr int EVENT_GUN = 10;
constexpr int GIFT_GUN = 8;
/// The treasure hunt's prizes, by item id.
constexpr int FIRST_PRIZE = 1;
constexpr int LAST_PRIZE = 7;
/// Enough to fill any round of the hunt.
constexpr int WHOLE_ROUND = 100;
/// Below what the lobby counts as short of gold.
constexpr std::int64_t LEFT_AFTER_A_BAD_NIGHT = 600;
constexpr int EVENING = 19;
constexpr int BEFORE_THE_RAIN = 58;
constexpr int NOON = 12;

constexpr const char* NEW_PASSWORD = "Reef-tablet-9";
/// How long the player is locked out on this phone before it sorts its password out.
constexpr double PASSWORD_TROUBLE_SECONDS = 60;

constexpr server::Words SECOND_SERVER{"珊瑚二区", "Coral Bay 2"};
constexpr server::Words GIFT_TITLE{"限时炮台", "A gun on loan"};
constexpr server::Words GIFT{"送你一门限时炮台，快去试试吧！", "Here is a gun to try for a little while. Enjoy!"};
constexpr const char* NEW_PACKAGE_URL = "https://reefshot.example/download";
/// What the game's page hands out to those who follow it, in a message that the player copies.
constexpr const char* GIFT_CODE = "WELCOME";
/// The message comes a minute into every day that the player plays, as the page reminds its followers.
constexpr double GIFT_CODE_AFTER = 60;

}  // namespace

Happenings::Happenings(Game& game, Monkey& monkey, std::uint64_t seed) : game_(game), monkey_(monkey), random_(seed) {
    // The password that the player makes up wherever a form asks for a new one.
    monkey_.learnFor("LOGIN_INPUT_TIP_11", NEW_PASSWORD);
    phone_ = game_.server.timers().every(PHONE_GLANCE, [this] { lookAtPhone(); });
}

Happenings::~Happenings() {
    game_.server.timers().cancel(phone_);
    game_.server.timers().cancel(network_);
    game_.server.timers().cancel(passwords_);
    game_.server.timers().cancel(giftCode_);
}

void Happenings::at(int minute) {
    roleId_ = modelOf<RoleCtrl>().getRoleId();
    // A player knows its own account, and types it where a form asks for one.
    monkey_.learn(storedAccounts::current().account);
    drawWithPlayer();
    if (minute % MINUTES_PER_DAY == 0) {
        game_.server.timers().cancel(giftCode_);
        giftCode_ = game_.server.timers().after(GIFT_CODE_AFTER, [] { Game::virtualDevice().setClipboard(GIFT_CODE); });
    }
    auto& servers = game_.server.feature<server::AccountService>().servers;
    auto& versions = game_.server.feature<server::VersionService>();
    switch (minute) {
        case 4:
            lendGun(EVENT_GUN);
            mailGun(GIFT_GUN);
            saveAddressElsewhere();
            // Last, as it leaves the player at the start screens.
            restartGame(true);
            break;
        case 6:
            // The next visits are in the evening, when the red packets rain; a second server has opened meanwhile.
            comeBackAt(EVENING, BEFORE_THE_RAIN);
            servers.push_back({.sid = 2, .name = game_.say(SECOND_SERVER)});
            break;
        case 10:
            lendGun(EVENT_GUN);
            joinHuntElsewhere();
            drawWithPlayer();
            break;
        case 12: servers.resize(1); break;
        case 14:
            // On its tablet, so that from now on the profile offers to change the password and a forgotten one can be
            // reset by phone.
            bindPhone();
            changePasswordElsewhere();
            restartGame();
            break;
        case 16:
            lendGun(EVENT_GUN);
            // From now on the player's payment app has money in it.
            paying_ = true;
            break;
        case 18:
            // A version that only a new package can run: the player has to install that from the store.
            versions.additions.set("baseVersion", "1.2.0").set("downloadUrl", NEW_PACKAGE_URL);
            break;
        case 22:
            // The player has been through the store for the new package, and the operator rewards the change. The
            // version is taken back, as a publisher does with one sent out too soon.
            versions.additions.set("baseVersion", "1.0.0").set("downloadUrl", "");
            creditNewPackage();
            lendGun(EVENT_GUN);
            break;
        case 24:
            comeBackAt(NOON, 0);
            spendGoldElsewhere();
            break;
        default: break;
    }
}

void Happenings::lookAtPhone() {
    // The payment app asks the player, who mostly pays.
    for (const auto& [id, order] : game_.server.feature<server::PaymentService>().orders()) {
        if (!paying_ || order.status != server::PaymentService::UNPAID || answered_.contains(order.id)) continue;
        // A moment after the game has handed it over.
        if (seenOrders_.insert(order.id).second) continue;
        answered_.insert(order.id);
        auto& payments = game_.server.feature<server::PaymentService>();
        random_.chance(CHANCE_TO_PAY) ? payments.settle(order.id) : payments.refuse(order.id);
        break;
    }
    // A code that the phone receives by message, the player reads and can type.
    if (std::string code = game_.server.feature<server::SmsCodes>().codeFor(PHONE);
        !code.empty() && code != lastCode_) {
        lastCode_ = code;
        monkey_.learnFor("LOGIN_INPUT_TIP_10", code);
        monkey_.learn(std::move(code));
    }
}

void Happenings::restartGame(bool offline) {
    if (offline) {
        game_.options.beforeStart = [] { Game::virtualDevice().setReachability(Reachability::None); };
        network_ = game_.server.timers().after(OFFLINE_SECONDS,
                                               [] { Game::virtualDevice().setReachability(Reachability::WiFi); });
    }
    game_.launch();
    game_.options.beforeStart = nullptr;
}

void Happenings::comeBackAt(int hour, int minute) {
    // The day's visit that follows comes a whole number of days on; this moves it to that time of the day.
    const LocalDate now = game_.server.clock().today();
    constexpr int DAY = 24 * 3600;
    const int wanted = (hour * 60 + minute) * 60;
    const int current = (now.hour * 60 + now.minute) * 60 + now.second;
    game_.skipTime((wanted - current + DAY) % DAY);
}

void Happenings::lendGun(int gunId) {
    // The operator's event: every player online gets a gun to try for a minute.
    if (server::Role* played = player()) game_.server.feature<server::Wallet>().addGun(*played, gunId, LOAN_SECONDS);
}

void Happenings::mailGun(int gunId) {
    // The operator's gift by mail: a gun to try, which runs out a while after it is taken.
    if (roleId_ == 0) return;
    game_.server.feature<server::MailService>().send(
        roleId_, {.title = game_.say(GIFT_TITLE),
                  .content = game_.say(GIFT),
                  .attach = {{.gunId = gunId, .time = static_cast<std::int32_t>(GIFT_SECONDS)}}});
}

void Happenings::drawWithPlayer() {
    auto& hunt = game_.server.feature<server::FundService>();
    for (int itemId = FIRST_PRIZE; itemId <= LAST_PRIZE && roleId_ != 0 && !hasWon_; ++itemId) {
        if (!holdsEntries(itemId)) continue;
        // Luck, which has to pick one of the player's own tickets.
        hunt.fixWinner(roleId_);
        hunt.fill(itemId, WHOLE_ROUND);
        hasWon_ = true;
    }
}

void Happenings::joinHuntElsewhere() {
    // On its tablet, the player buys an entry of the hunt. Its login there ends this phone's connection, as any second
    // login of a role does.
    auto& hunt = game_.server.feature<server::FundService>();
    server::Role* played = player();
    const auto holds = [this](int itemId) { return holdsEntries(itemId); };
    if (played == nullptr || hasWon_ || std::ranges::any_of(std::views::iota(FIRST_PRIZE, LAST_PRIZE + 1), holds))
        return;
    Session tablet;
    tablet.registerAllProtos(PROTO_FOLDER, protocolMap());
    const std::size_t others = game_.server.game().connectionCount();
    tablet.connect("127.0.0.1", game_.server.game().port(), [](Event<>) {});
    game_.player.waitFor([&] { return tablet.isConnected() && game_.server.game().connectionCount() > others; });
    game_.server.game().logIn(game_.server.game().newestConnection(), *played);
    bool answered = false;
    tablet.request(M_Fund.join, {.itemId = FIRST_PRIZE, .round = hunt.openRound(FIRST_PRIZE).round, .joinNum = 1},
                   [&](const auto&) { answered = true; });
    game_.player.waitFor([&] { return answered; });
    tablet.close();
}

void Happenings::creditNewPackage() {
    if (roleId_ != 0) game_.server.feature<server::RoleService>().profileOf(roleId_).mayClaimPackageAward = true;
}

void Happenings::bindPhone() {
    // On its other device, the player binds its phone number to its account.
    auto& accounts = game_.server.feature<server::AccountStore>();
    server::Role* played = player();
    if (played == nullptr || accounts.findByPhone(PHONE) != nullptr) return;
    if (server::Account* account = accounts.find(played->account)) account->phone = PHONE;
    monkey_.learn(PHONE);
}

void Happenings::saveAddressElsewhere() {
    // At home, on the hunt's web page.
    if (roleId_ == 0) return;
    game_.server.feature<server::DeliveryAddresses>().set(
        roleId_, {{"name", "Finn"}, {"phoneNum", PHONE}, {"address", "1 Reef Road"}});
}

void Happenings::changePasswordElsewhere() {
    // On its tablet, the player sets a new password; this phone still remembers the old one.
    auto& accounts = game_.server.feature<server::AccountStore>();
    server::Role* played = player();
    server::Account* account = played != nullptr ? accounts.find(played->account) : nullptr;
    if (account == nullptr) return;
    accounts.setPassword(*account, NEW_PASSWORD);
    monkey_.learn(NEW_PASSWORD);
    if (passwords_ == TimerHandle::NONE) {
        passwords_ = game_.server.timers().every(PASSWORD_TROUBLE_SECONDS, [this] { sortOutPassword(); });
    }
}

void Happenings::sortOutPassword() {
    // Locked out on this phone for a while, as the password changed on the tablet or through a reset that the phone
    // does not remember, the player sets on its tablet the password that this phone remembers.
    const Credentials saved = storedAccounts::current();
    auto& store = game_.server.feature<server::AccountStore>();
    server::Account* account = store.find(saved.account);
    const bool lockedOut = account != nullptr && !saved.pwd.empty() && !account->password.matches(saved.pwd);
    const bool sortsItOut = lockedOut && wasLockedOut_;
    if (sortsItOut) store.setPassword(*account, saved.pwd);
    wasLockedOut_ = lockedOut && !sortsItOut;
}

void Happenings::spendGoldElsewhere() {
    // Overnight on its tablet, the player loses nearly all its gold.
    server::Role* played = player();
    if (played != nullptr && played->gold > LEFT_AFTER_A_BAD_NIGHT)
        game_.server.feature<server::Wallet>().addGold(*played, LEFT_AFTER_A_BAD_NIGHT - played->gold);
}

bool Happenings::holdsEntries(int itemId) {
    const auto& entries = game_.server.feature<server::FundService>().openRound(itemId).entries;
    return std::ranges::find(entries, roleId_, &server::FundService::Entry::role) != entries.end();
}

server::Role* Happenings::player() {
    return roleId_ != 0 ? game_.server.roles().find(roleId_) : nullptr;
}

}  // namespace reef::test
