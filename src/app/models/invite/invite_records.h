#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/models/award_item.h"

namespace reef {

/// The refusals of the invitation's web-API methods.
namespace INVITE_ERRORCODE {
inline constexpr int PARAMS_ERROR = 1;
inline constexpr int USER_HAS_INVITE = 34;
inline constexpr int USER_INVITE_FAIL = 35;
inline constexpr int GET_AWARD_FAIL = 36;
inline constexpr int REVIEW = 37;
inline constexpr int HAS_GOT_AWARD = 38;
inline constexpr int HAS_BE_INVITE = 39;
inline constexpr int USER_NO_EXIST = 50;
inline constexpr int PARAMS_FRAUD = 51;
inline constexpr int ACTIVITY_OVER = 52;
}  // namespace INVITE_ERRORCODE

/// What an invited player receives; the table has one row.
struct InviteRow {
    static constexpr std::string_view TABLE = "invite_config";
    static InviteRow fromJson(const Json& row);

    /// The gift as it is advertised: an icon and a name each.
    std::vector<AwardItem> content;
    std::vector<AwardItem> award;
};

struct InviteRank {
    static InviteRank fromJson(const Json& entry);

    std::string nickname;
    std::int64_t treasure_sum = 0;
};

/// Treasure cards that an invited player's purchase has earned.
struct InviteOrder {
    static InviteOrder fromJson(const Json& entry);
    static constexpr int IN_REVIEW = 1, CLAIMABLE = 2, CLAIMED = 3;

    std::string id;
    std::int64_t treasure_num = 0;
    std::string add_time;
    int status = 0;
};

struct InviteOrders {
    static InviteOrders fromJson(const Json& data);

    std::vector<InviteOrder> list;
    /// All the cards earned.
    std::int64_t income = 0;
};

/// The text to send to friends: `content` is a format for the player's role id and then `url`.
struct InviteText {
    static InviteText fromJson(const Json& data);

    std::string content;
    std::string url;
};

}  // namespace reef
