#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "server/feature.h"
#include "server/kept_map.h"

namespace reef::server {

/// Treasure cards that an invited player's payment has earned the inviter.
struct InviteEarning {
    std::int64_t id = 0;
    RoleId invited = 0;
    std::int64_t cards = 0;
    /// Unix seconds.
    std::int64_t time = 0;
    bool claimed = false;

    static constexpr std::array<std::string_view, 1> AMOUNTS{"cards"};
    static void forEachField(auto& self, auto&& visit) {
        visit("id", self.id);
        visit("invited", self.invited);
        visit("cards", self.cards);
        visit("time", self.time);
        visit("claimed", self.claimed);
    }
};

/// The friend invitation: who invited whom, and what their payments earned. An earning is reviewed for a while
/// before it can be claimed.
class InviteService : public Feature {
public:
    /// How long an earning stays in review.
    static constexpr std::int64_t REVIEW_SECONDS = 60;

    explicit InviteService(LocalServer& server);

    /// Earns the player's inviter, if any, a card for each ten yuan, and at least one.
    void recharged(RoleId role, int yuan);

private:
    ApiReply inviteRole(const HttpRequest& request);
    ApiReply claimEarning(const HttpRequest& request);
    ApiReply earningsOf(const HttpRequest& request);
    ApiReply ranking(const HttpRequest& request) const;

    KeptMap<RoleId, RoleId> inviterOf_;
    KeptMap<RoleId, std::vector<InviteEarning>> earnings_;
    std::int64_t lastId_ = 0;
};

}  // namespace reef::server
