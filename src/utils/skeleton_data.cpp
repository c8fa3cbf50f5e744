/*
 * Turns the JSON text of an atlas and of a skeleton into plain data in which names are already
 * resolved. The atlas has to be parsed first, because the skeleton copies region rectangles out of
 * it and keeps no link to it. Bones are read before slots, so that a slot can look up its bone.
 * One unknown parent, bone or region name fails the whole skeleton.
 */
#include "utils/skeleton_data.h"

#include <algorithm>

#include "utils/json.h"

namespace reef {
namespace {

std::optional<SkeletonData::Bone> parseBone(const Json& json, const SkeletonData& skeleton, const AtlasData& atlas) {
    // Only the position takes the scale: x 4 at scale 0.5 is stored as 2.
    SkeletonData::Bone bone{.name = json["name"].asString(),
                            .position = Vec2{json["x"].asFloat(), json["y"].asFloat()} * skeleton.scale,
                            .rotation = json["rotation"].asFloat()};
    if (json.has("parent")) {
        // `skeleton` holds just the bones read so far, so a parent has to come earlier in the
        // file. Its index is then always below the child's, which lets the bones be placed in one
        // forward pass.
        const auto parent = std::ranges::find(skeleton.bones, json["parent"].asString(), &SkeletonData::Bone::name);
        if (parent == skeleton.bones.end()) return std::nullopt;
        bone.parent = parent - skeleton.bones.begin();
    }
    if (json.has("region")) {
        const auto region = atlas.regions.find(json["region"].asString());
        if (region == atlas.regions.end()) return std::nullopt;
        bone.region = region->second;
    }
    return bone;
}

}  // namespace

std::optional<AtlasData> AtlasData::parse(std::string_view text) {
    const Json json = Json::parse(text).value_or(Json{});
    const Json& regions = json["regions"];
    if (!regions.isObject()) return std::nullopt;
    AtlasData atlas;
    for (const std::string& name : regions.names()) {
        const Json& region = regions[name];
        atlas.regions[name] = {region["x"].asFloat(), region["y"].asFloat(), region["width"].asFloat(),
                               region["height"].asFloat()};
    }
    return atlas;
}

std::optional<SkeletonData> SkeletonData::parse(std::string_view text, const AtlasData& atlas, float scale) {
    const Json json = Json::parse(text).value_or(Json{});
    if (json["bones"].empty()) return std::nullopt;
    SkeletonData skeleton{.scale = scale};
    for (const Json& entry : json["bones"]) {
        auto bone = parseBone(entry, skeleton, atlas);
        if (!bone) return std::nullopt;
        skeleton.bones.push_back(std::move(*bone));
    }
    for (const Json& entry : json["slots"]) {
        const auto bone = std::ranges::find(skeleton.bones, entry["bone"].asString(), &SkeletonData::Bone::name);
        if (bone == skeleton.bones.end()) return std::nullopt;
        Slot slot{.name = entry["name"].asString(), .bone = static_cast<std::size_t>(bone - skeleton.bones.begin())};
        if (entry.has("region")) {
            const auto region = atlas.regions.find(entry["region"].asString());
            if (region == atlas.regions.end()) return std::nullopt;
            slot.region = region->second;
        }
        skeleton.slots.push_back(std::move(slot));
    }
    const Json& animations = json["animations"];
    for (const std::string& name : animations.names()) {
        Animation animation{.duration = animations[name]["duration"].asFloat()};
        for (const Json& key : animations[name]["events"]) {
            animation.events.push_back({.time = key["time"].asFloat(),
                                        .name = key["name"].asString(),
                                        .stringValue = key["string"].asString()});
        }
        // Playback walks the keys with a cursor that stops at the first later one, so a key out of
        // order would be told late. Keys of equal time keep their file order.
        std::ranges::stable_sort(animation.events, {}, &EventKey::time);
        // These names are not looked up; one that fits no slot shows nothing.
        for (const Json& slot : animations[name]["slots"]) animation.slots.push_back(slot.asString());
        skeleton.animations[name] = std::move(animation);
    }
    return skeleton;
}

}  // namespace reef
