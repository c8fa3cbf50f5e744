/*
 * Answers a player's requests about their own record: reading it, changing name and avatar,
 * storing settings, and claiming gold, cards and gifts. Data is split between the Role and a
 * Profile kept here by role id, while payouts go through the Wallet. Handlers read through
 * profileSeen and write through profileOf, so a plain read adds no profile. The return gift takes
 * two requests: returnStatus must first store a row number, which claimReturnGift then pays out
 * and clears.
 */
#include "server/role_service.h"

#include <algorithm>

#include "app/error_code.h"
#include "engine/base/strings.h"
#include "server/account_store.h"
#include "server/wallet.h"

namespace reef::server {
namespace {

constexpr int GOLD_GUN = 7;
constexpr int AVATARS = 5;
constexpr std::size_t LONGEST_NICKNAME = 7;
constexpr std::int64_t PACKAGE_AWARD = 5000;
constexpr std::int64_t FREE_GOLD = 1000;
constexpr int FREE_GOLD_SECONDS = 600;
/// A player who has been away this long is welcomed back with a gift.
constexpr std::int64_t RETURNING_AFTER = 7 * 24 * 3600;

const FeatureRegistration<RoleService> registration;

}  // namespace

RoleService::RoleService(LocalServer& server) : Feature(server) {
    keep("profiles", profiles_);
    // RoleStore::create runs this after the role has its id and is stored, so these values replace
    // whatever gold and guns the caller passed in.
    roles().created.add([](Role& role) {
        role.gold = STARTING_GOLD;
        role.guns = {1, 9, 11, 15};
    });

    on(M_Role.getRoleInfo, &RoleService::record);
    on(M_Role.changeRoleInfo, &RoleService::changeLook);
    on(M_Role.useGoldEnergy, &RoleService::collectEnergyCards);
    on(M_Role.getChangeBagAward, &RoleService::claimPackageAward);
    on(M_Role.getReturnAward, &RoleService::claimReturnGift);
    on(M_Role.getFreeGold, &RoleService::claimFreeGold);
    on(M_Role.getFreeGoldLeftSec, &RoleService::secondsToFreeGold);
    on(M_Role.getSeting, [this](Role& role) { return msg::role::Text{profileSeen(role.id).settings}; });
    on(M_Role.saveSeting, [this](Role& role, const msg::role::Text& text) { profileOf(role.id).settings = text.data; });
    on(M_Role.getReturnStatus, &RoleService::returnStatus);
    on(M_Role.getChangeBagStatus,
       [this](Role& role, int) { return msg::role::Flag{profileSeen(role.id).mayClaimPackageAward}; });
    on(M_Role.getFundJoinsStatus, [](Role&) { return msg::role::Flag{}; });
    on(M_Role.loadOver, [](Role&) {});
}

bool RoleService::hasEnergy(const Role& role) {
    return std::ranges::count(role.guns, GOLD_GUN) > 0;
}

const Profile& RoleService::profileSeen(RoleId role) const {
    // One constant default serves every role without a profile. A reference to it does not follow
    // a profile created later, so read again after a write.
    static const Profile none;
    const auto found = profiles_.find(role);
    return found != profiles_.end() ? found->second : none;
}

msg::role::RoleInfo RoleService::record(Role& role, RoleId) {
    const Profile& profile = profileSeen(role.id);
    const Account* account = feature<AccountStore>().find(role.account);
    return {.nickname = role.nickname,
            .avatar = role.avatar,
            .gold = role.gold,
            .treasure = role.treasure,
            .gun = role.gun,
            .gunLevel = role.gunLevel,
            .guns = role.guns,
            .endGuns = feature<Wallet>().timedGuns(role.id),
            .chargeNum = profile.chargeNum,
            .mobileNum = account != nullptr ? account->phone : "",
            .isEnergy = hasEnergy(role),
            .goldGunTreauser = profile.energyCards,
            .goldGunGoldCost = profile.energy,
            .goldEnergyStep = ENERGY_STEP,
            .sliceGoldCost = profile.sliceCharge,
            .sliceGoldMax = SKILL_CHARGE,
            .frozenGoldCost = profile.frozenCharge,
            .frozenGoldMax = SKILL_CHARGE,
            .critGoldCost = profile.critCharge,
            .critGoldMax = SKILL_CHARGE};
}

Reply<> RoleService::changeLook(Role& role, const msg::role::Look& look) {
    if (look.avatar < 1 || look.avatar > AVATARS) return SystemError::argument;
    // A player who changes only the avatar skips the name checks; the search covers all roles, so
    // it would find the player's own name and refuse it. Both fields are assigned only after every
    // check has passed.
    if (look.nickname != role.nickname) {
        if (look.nickname.empty() || utf8Length(look.nickname) > LONGEST_NICKNAME) return AuthError::nicknameIsInvalid;
        const auto hasName = [&](const auto& other) { return other.second.nickname == look.nickname; };
        if (std::ranges::any_of(roles().all(), hasName)) return AuthError::nicknameIsExists;
    }
    role.nickname = look.nickname;
    role.avatar = look.avatar;
    return {};
}

Reply<> RoleService::collectEnergyCards(Role& role) {
    int& cards = profileOf(role.id).energyCards;
    if (cards == 0) return RoleError::goldEnergyTooLow;
    // Each card becomes one treasure: with 3 cards, the exchange passes 3 to the wallet and leaves
    // 0 in the profile.
    feature<Wallet>().addTreasure(role, std::exchange(cards, 0));
    return {};
}

Reply<> RoleService::claimPackageAward(Role& role, int) {
    if (!profileSeen(role.id).mayClaimPackageAward) return RoleError::noChangeBag;
    profileOf(role.id).mayClaimPackageAward = false;
    feature<Wallet>().addGold(role, PACKAGE_AWARD);
    return {};
}

int RoleService::returnStatus(Role& role) {
    Profile& profile = profileOf(role.id);
    // Every call moves lastSeen forward, so a long absence shows up in one call only; the stored
    // returnStatus carries the result until it is claimed. A first call finds 0 and does not count
    // as a return, while an absence of exactly 604800 seconds does.
    const std::int64_t lastSeen = std::exchange(profile.lastSeen, now());
    if (lastSeen == 0 || now() - lastSeen < RETURNING_AFTER || profile.returnStatus != 0) return profile.returnStatus;
    // The gift grows with what the player has paid so far: the last row whose amount that reaches, or the first.
    int row = 1;
    // Rows count from 1 because 0 means no gift. With amounts 0, 100 and 500 and 250 paid, row 2
    // is chosen. The last match wins, so the amounts must ascend.
    int position = 0;
    for (const Json& gift : table("return_award_config")) {
        ++position;
        if (gift["recharge"].asInt() <= profile.chargeNum) row = position;
    }
    return profile.returnStatus = row;
}

Reply<> RoleService::claimReturnGift(Role& role) {
    // Copied by value, since the field is zeroed before the number is used for the lookup.
    const int status = profileSeen(role.id).returnStatus;
    if (status == 0) return ActivityError::canNotGet;
    profileOf(role.id).returnStatus = 0;
    const Json* gift = table("return_award_config").find(status);
    if (gift == nullptr) return ActivityError::canNotGet;
    feature<Wallet>().grant(role, (*gift)["award"]);
    return {};
}

Reply<msg::role::FreeGold> RoleService::claimFreeGold(Role& role) {
    // Uses the same countdown that the client can ask for, so both agree. A claim at second 1000
    // sets 1600: at 1400 there are 200 seconds left, and at 1600 the next claim succeeds. A new
    // profile holds 0 and can claim at once.
    if (secondsToFreeGold(role) > 0) return RoleError::freeGoldTimeLeft;
    profileOf(role.id).nextFreeGold = now() + FREE_GOLD_SECONDS;
    feature<Wallet>().addGold(role, FREE_GOLD);
    return msg::role::FreeGold{FREE_GOLD_SECONDS, FREE_GOLD};
}

int RoleService::secondsToFreeGold(Role& role) {
    // A time already past gives a negative difference, which is raised to 0.
    return static_cast<int>(std::max<std::int64_t>(0, profileSeen(role.id).nextFreeGold - now()));
}

}  // namespace reef::server
