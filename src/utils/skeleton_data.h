#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"

namespace reef {

/// The named regions, in pixels, of the ".png" beside an ".atlas" file. The file is JSON:
///
///     {"regions": {"fin": {"x": 0, "y": 0, "width": 24, "height": 16}}}
struct AtlasData {
    std::map<std::string, Rect> regions;

    static std::optional<AtlasData> parse(std::string_view text);
};

/// The bones of a ".skel" file in their setup pose, its slots and its animations. The file is JSON, parents before
/// children, slots in drawing order:
///
///     {"bones": [{"name": "body"}, {"name": "fin", "parent": "body", "x": 4, "rotation": 30, "region": "fin"}],
///      "slots": [{"name": "glow", "bone": "body", "region": "glow"}],
///      "animations": {"swim": {"duration": 1.5, "events": [{"time": 0.5, "name": "sound", "string": "splash"}],
///                              "slots": ["glow"]}}}
///
/// Without slots each bone with a region is drawn in bone order.
struct SkeletonData {
    struct Bone {
        std::string name;
        std::optional<std::size_t> parent;
        Vec2 position;
        float rotation = 0;
        /// The atlas region that it shows, if any.
        std::optional<Rect> region;
    };
    struct Slot {
        std::string name;
        std::size_t bone = 0;
        std::optional<Rect> region;
    };
    /// A user event at a moment of an animation, with a text of its own.
    struct EventKey {
        float time = 0;
        std::string name;
        std::string stringValue;
    };
    struct Animation {
        float duration = 0;
        /// By rising time.
        std::vector<EventKey> events;
        /// The slots that it shows, every other hidden; empty leaves them as they are.
        std::vector<std::string> slots;
    };

    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::map<std::string, Animation> animations;
    /// Already applied to the bones' positions; regions are drawn at this scale.
    float scale = 1;

    /// Nothing without a bone, or when a bone names a parent or a region that does not exist.
    static std::optional<SkeletonData> parse(std::string_view text, const AtlasData& atlas, float scale);
};

}  // namespace reef
