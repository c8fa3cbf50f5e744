#pragma once

#include <optional>

namespace reef {

/// The channel whose users are bound to accounts of the own platform.
inline constexpr int BINDING_CHANNEL_PID = 22;
/// The own account platform as a channel.
inline constexpr int TARVO_PID = 38;
/// The channel that pays through the QQ wallet.
inline constexpr int QQ_WALLET_PID = 101;

inline bool usesTarvoAccounts(std::optional<int> pid) {
    return pid && (*pid == BINDING_CHANNEL_PID || *pid == TARVO_PID);
}

}  // namespace reef
