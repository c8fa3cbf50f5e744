/*
 * Answers the web requests of the friend invitation and keeps its records. An invitation ties an
 * invited player to one inviter, and from then on a payment reported through recharged adds an
 * earning to that inviter's list. The inviter can list the earnings and claim them one by one
 * after their review, while the ranking adds up the cards per inviter. The ties, the earnings and
 * the last earning id are kept in the server's state.
 */
#include "server/invite_service.h"

#include <algorithm>
#include <ctime>

#include <fmt/chrono.h>

#include "app/models/activity/activity_const.h"
#include "app/models/catalogues.h"
#include "app/models/invite/invite_records.h"
#include "engine/base/strings.h"
#include "engine/system/crypto.h"
#include "server/activity_service.h"
#include "server/wallet.h"

namespace reef::server {
namespace {

using namespace INVITE_ERRORCODE;

constexpr int YUAN_A_CARD = 10;
constexpr int IN_REVIEW = 1, CLAIMABLE = 2, CLAIMED = 3;

const FeatureRegistration<InviteService> registration;

/// The client fills in the inviter's id and the address.
constexpr Words INVITATION{"一起来捕鱼吧！ID：%s %s", "Come fishing with me! ID: %s %s"};

std::string formatDate(std::int64_t seconds) {
    return fmt::format("{:%Y-%m-%d %H:%M}", fmt::localtime(static_cast<std::time_t>(seconds)));
}

}  // namespace

InviteService::InviteService(LocalServer& server) : Feature(server) {
    keep("inviters", inviterOf_);
    keep("inviteEarnings", earnings_);
    // Saved with the earnings so that numbering goes on after a restart. If it began again, a new
    // earning could repeat an old id, and claimEarning would stop at the older one.
    keep("lastInviteEarning", lastId_);
    onWeb("chkInviteRole", [this](const HttpRequest& request) {
        return Json::object({{"hasInvite", inviterOf_.contains(request.number("role_id"))}});
    });
    onWeb("inviteRole", &InviteService::inviteRole);
    onWeb("getInviteGift", &InviteService::claimEarning);
    onWeb("getInviteOrderByRole", &InviteService::earningsOf);
    onWeb("getInviteRanking", &InviteService::ranking);
    onWeb("getInviteInfo", [this](const HttpRequest&) {
        return Json::object({{"content", say(INVITATION)}, {"url", web().url() + "invite"}});
    });
}

ApiReply InviteService::inviteRole(const HttpRequest& request) {
    const std::string invitedId = request.text("invited_roleid");
    const std::string inviterId = request.text("source_roleid");
    // The digest covers the ids as the texts that were sent, before parsing, with the key between
    // them.
    if (request.text("originStr") != md5(invitedId + options().apiKey + inviterId))
        return ApiReply::error(PARAMS_FRAUD);
    // Only new ties need the open activity: recharged and claimEarning do not look at it.
    if (!feature<ActivityService>().isOpen(ActivityConst::ActivityIds::INVITE)) return ApiReply::error(ACTIVITY_OVER);
    // An id that does not parse is looked up as 0.
    Role* invited = roles().find(parseNumber<RoleId>(invitedId).value_or(0));
    Role* inviter = roles().find(parseNumber<RoleId>(inviterId).value_or(0));
    if (invited == nullptr || inviter == nullptr) return ApiReply::error(USER_NO_EXIST);
    if (invited == inviter) return ApiReply::error(USER_INVITE_FAIL);
    // Must come before the assignment below, which would replace the earlier inviter.
    if (inviterOf_.contains(invited->id)) return ApiReply::error(USER_HAS_INVITE);
    // Refuses a tie back: if A was invited by B, A cannot become the inviter of B.
    if (const auto back = inviterOf_.find(inviter->id); back != inviterOf_.end() && back->second == invited->id)
        return ApiReply::error(HAS_BE_INVITE);
    inviterOf_[invited->id] = inviter->id;
    // This award goes to the invited player. The inviter gains only through later payments.
    feature<Wallet>().grant(*invited, table("invite_config").at(1)["award"]);
    return Json::object({{"invited", true}});
}

void InviteService::recharged(RoleId role, int yuan) {
    const auto inviter = inviterOf_.find(role);
    // Without the check on yuan, the minimum of one card below would reward a payment of zero.
    if (inviter == inviterOf_.end() || yuan <= 0) return;
    // The division drops the remainder: 6 yuan give 1 card through the minimum, 25 yuan give 2.
    earnings_[inviter->second].push_back(
        {.id = ++lastId_, .invited = role, .cards = std::max(1, yuan / YUAN_A_CARD), .time = now()});
}

ApiReply InviteService::claimEarning(const HttpRequest& request) {
    const std::string orderId = request.text("id");
    const std::string inviterId = request.text("source_roleid");
    if (request.text("originStr") != md5(orderId + options().apiKey + inviterId)) return ApiReply::error(PARAMS_FRAUD);
    Role* inviter = roles().find(parseNumber<RoleId>(inviterId).value_or(0));
    if (inviter == nullptr) return ApiReply::error(USER_NO_EXIST);
    // Access through the mutable map notes the key for saving, which covers the claimed flag set
    // through this reference below.
    auto& earnings = earnings_[inviter->id];
    // An unreadable id becomes 0, which matches nothing because numbering starts at 1.
    const auto earning =
        std::ranges::find(earnings, parseNumber<std::int64_t>(orderId).value_or(0), &InviteEarning::id);
    if (earning == earnings.end()) return ApiReply::error(GET_AWARD_FAIL);
    if (earning->claimed) return ApiReply::error(HAS_GOT_AWARD);
    // An earning made at second 1000 is refused at 1059 and can be claimed from 1060.
    if (now() - earning->time < REVIEW_SECONDS) return ApiReply::error(REVIEW);
    earning->claimed = true;
    feature<Wallet>().grant(*inviter,
                            Json::array({Json::object({{"goodsId", GoodsId::TREASURE}, {"amount", earning->cards}})}));
    return Json::object({{"treasure_num", earning->cards}});
}

ApiReply InviteService::earningsOf(const HttpRequest& request) {
    Json list = Json::array();
    std::int64_t income = 0;
    for (const InviteEarning& earning : earnings_[request.number("role_id")]) {
        // The same limit as in claimEarning, so an earning shown as claimable is not refused as
        // under review.
        const int status = earning.claimed ? CLAIMED : now() - earning.time < REVIEW_SECONDS ? IN_REVIEW : CLAIMABLE;
        // Income counts every earning, whether claimed, claimable or in review.
        income += earning.cards;
        list.push(Json::object({{"id", earning.id},
                                {"treasure_num", earning.cards},
                                {"add_time", formatDate(earning.time)},
                                {"status", std::to_string(status)}}));
    }
    return Json::object({{"list", list}, {"income", income}});
}

ApiReply InviteService::ranking(const HttpRequest&) const {
    std::vector<std::pair<std::int64_t, RoleId>> totals;
    for (const auto& [inviter, earnings] : earnings_) {
        std::int64_t sum = 0;
        for (const InviteEarning& earning : earnings) sum += earning.cards;
        // Only those who have earned something are ranked.
        if (sum > 0) totals.emplace_back(sum, inviter);
    }
    // Pairs compare by sum, then by role id, both descending: (5, 7), (3, 1), (5, 9) become (5,
    // 9), (5, 7), (3, 1).
    std::ranges::sort(totals, std::greater{});
    Json list = Json::array();
    for (const auto& [sum, inviter] : totals) {
        const Role* role = roles().find(inviter);
        // An inviter whose role is not found keeps the place, with an empty nickname.
        list.push(Json::object({{"nickname", role != nullptr ? role->nickname : ""}, {"treasure_sum", sum}}));
    }
    return list;
}

}  // namespace reef::server
