#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/geometry.h"

namespace reef {

class Json;

/// A bubble that explains a widget to a new player.
struct IconTip {
    static IconTip fromJson(const Json& tip);

    /// The bubble's scale: -1 mirrors it.
    Vec2 flip{1, 1};
    std::string content;
    /// From the widget's position to the bubble's top centre.
    Vec2 offset;
    /// Seconds after which it fades away.
    std::optional<float> isRemove;
};

/// One feature button: its pictures, where it may appear, and its decorations.
struct IconRow {
    /// Groups 1 to 3 are the rows of the slide-out menu, and the others the lines of the battle's icon bar.
    static constexpr int MENU_GROUPS = 3;
    static constexpr int GROUPS = 8;

    struct Params {
        std::vector<std::string> effects;
        std::optional<IconTip> tip;
        /// A countdown can replace the caption.
        bool leftTime = false;
        bool noBg = false;
    };

    /// An `isHideByGame` of "inGameIsHide" takes the `exchange` switch as it stands at this moment.
    static IconRow fromJson(const Json& row);

    bool isInMenu() const { return group <= MENU_GROUPS; }

    /// The order within the group.
    int id = 0;
    std::string name;
    std::string icon;
    std::string text;
    bool isHideByAppstore = false;
    bool isHideByGame = false;
    /// A `DisplayRuType`.
    int displayRule = 0;
    int group = 0;
    int hallGroup = 0;
    Params params;
};

/// The rows of `icon_config`, or under review those of `icon_config_for_submit`. The first call decides.
const std::vector<IconRow>& iconRows();

/// The image of a row's `icon` or `text`.
std::string iconImage(const std::string& name);

}  // namespace reef
