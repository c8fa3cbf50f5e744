#pragma once

#include <string>

#include "app/global.h"

namespace reef {

/// Avatars are numbered from 1, which also stands in for any number that has no picture.
constexpr int avatarOrFirst(int avatar) {
    return avatar >= 1 && avatar <= Global::AVATAR_NUM ? avatar : 1;
}

/// The previous avatar for a step of -1 and the next for +1, wrapping round.
constexpr int avatarBeside(int avatar, int step) {
    return (avatar - 1 + step + Global::AVATAR_NUM) % Global::AVATAR_NUM + 1;
}

/// A frame of the sheet "avatars/avatars.plist".
inline std::string avatarImage(int avatar) {
    return "avatars/avatar_" + std::to_string(avatarOrFirst(avatar)) + ".png";
}

}  // namespace reef
