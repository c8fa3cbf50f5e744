#pragma once

#include <string_view>

#include "engine/base/geometry.h"

namespace reef {

class ImageView;
class Node;

inline constexpr Vec2 ICON_CENTRE{35, 35};
/// Where dots and badges sit.
inline constexpr Vec2 ICON_CORNER{60, 60};

/// The layers of an icon.
struct IconZ {
    static constexpr int BACK = 0, HALO = 1, BUTTON = 2, EFFECT = 3, CAPTION = 4, BADGE = 5;
};

ImageView& addPicture(Node& parent, std::string_view image, Vec2 position, int z);
/// Applies the decoration of that name. Gives its widget when that is one which can be switched on and off, else null.
Node* addDecoration(Node& icon, std::string_view name);

}  // namespace reef
