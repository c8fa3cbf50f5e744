#pragma once

#include <optional>

namespace reef {

/// What the player was about to leave when the next-day gift stepped in.
enum class TypeClose { NORMAL_ROOM = 1, VIP_ROOM = 2, MAIN_ROOM = 3 };

/// The opening arguments of ACTIVITY_SECOND_REWARD.
struct SecondRewardParams {
    std::optional<TypeClose> typeClose;
};

}  // namespace reef
