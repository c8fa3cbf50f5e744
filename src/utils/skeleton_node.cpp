/*
 * Plays a skeleton's animations as a clock that calls listeners, over sprites cut from one
 * texture. Creation cuts the sprites and registers the frame callback, which passes the elapsed
 * time to `advance`; that moves the tracks, and their events, completions and ends go out through
 * `tell`. Listeners may change the tracks while this runs, so the map is updated before a call and
 * looked up again after it. Playing an animation moves no bones here: it only chooses which slots
 * are visible.
 */
#include "utils/skeleton_node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/texture_cache.h"
#include "engine/scene/sprite.h"

namespace reef {
namespace {

// Indexed by the value of `SkeletonEvent::Type`, so the order here has to follow the enum.
constexpr const char* TYPE_NAMES[] = {"start", "end", "complete", "event"};

/// The place and turn, in degrees counter-clockwise, of each bone in the skeleton's space.
struct Placed {
    Vec2 position;
    float rotation = 0;
};

std::vector<Placed> placeBones(const SkeletonData& data) {
    std::vector<Placed> placed;
    for (const SkeletonData::Bone& bone : data.bones) {
        if (!bone.parent) {
            placed.push_back({bone.position, bone.rotation});
            continue;
        }
        const Placed& parent = placed[*bone.parent];
        const float turn = parent.rotation * std::numbers::pi_v<float> / 180;
        // The child's offset turns with its parent. With a parent at (10, 0) turned 90 degrees, an
        // offset of (4, 0) becomes (0, 4), and the child lands at (10, 4).
        const Vec2 offset{bone.position.x * std::cos(turn) - bone.position.y * std::sin(turn),
                          bone.position.x * std::sin(turn) + bone.position.y * std::cos(turn)};
        placed.push_back({parent.position + offset, parent.rotation + bone.rotation});
    }
    return placed;
}

}  // namespace

SkeletonNode::SkeletonNode(SkeletonPtr data, std::string texture)
    : data_(std::move(data)), texture_(std::move(texture)) {
    setAnchor(anchor::CENTER);
    setCascadeOpacity(true);
}

void SkeletonNode::onCreate() {
    const TexturePtr texture = textures().load(texture_);
    const auto cut = [&](const std::optional<Rect>& region) -> Sprite* {
        if (!region || !texture) return nullptr;
        auto& sprite = add<Sprite>(frameOf(texture, *region));
        sprite.setScale(data_->scale);
        return &sprite;
    };
    // With slots, the bones' own regions are not drawn. The null entries stay, as both sprite
    // lists are indexed like the data's.
    for (const SkeletonData::Bone& bone : data_->bones)
        boneSprites_.push_back(data_->slots.empty() ? cut(bone.region) : nullptr);
    for (const SkeletonData::Slot& slot : data_->slots) slotSprites_.push_back(cut(slot.region));
    setToSetupPose();
    everyFrame([this](float seconds) {
        if (isInScene() && !paused_) advance(seconds);
    });
}

void SkeletonNode::placeRegions(bool bones, bool slots) {
    const std::vector<Placed> placed = placeBones(*data_);
    const auto put = [&](Sprite* sprite, std::size_t bone) {
        if (sprite == nullptr) return;
        sprite->setPosition(placed[bone].position);
        // Bones count counter-clockwise and the sprite gets the opposite sign: 30 is set as -30.
        sprite->setRotation(-placed[bone].rotation);
        sprite->setVisible(true);
        sprite->setColor(color::WHITE);
    };
    if (bones) {
        for (std::size_t bone = 0; bone < boneSprites_.size(); ++bone) put(boneSprites_[bone], bone);
    }
    if (slots) {
        for (std::size_t slot = 0; slot < slotSprites_.size(); ++slot) put(slotSprites_[slot], data_->slots[slot].bone);
    }
}

void SkeletonNode::setToSetupPose() {
    placeRegions(true, true);
}

void SkeletonNode::setBonesToSetupPose() {
    placeRegions(true, false);
}

void SkeletonNode::setSlotsToSetupPose() {
    placeRegions(false, true);
}

void SkeletonNode::setListener(SkeletonEvent::Type type, Listener listener) {
    if (listener) {
        listeners_[type] = std::move(listener);
    } else {
        listeners_.erase(type);
    }
}

bool SkeletonNode::hasAnimation(std::string_view name) const {
    return data_->animations.contains(std::string(name));
}

std::optional<std::string> SkeletonNode::animationOn(int track) const {
    const auto found = tracks_.find(track);
    return found != tracks_.end() ? std::optional(found->second.name) : std::nullopt;
}

bool SkeletonNode::setAnimation(int track, std::string_view name, bool loop) {
    const auto animation = data_->animations.find(std::string(name));
    if (animation == data_->animations.end()) return false;
    if (tracks_.contains(track)) end(track);
    tracks_[track] = {.name = std::string(name), .animation = &animation->second, .loop = loop};
    // Slots are matched by name before the start event goes out, so its listener finds them
    // already switched. With slots "glow" and "spark" and the list ["glow"], "spark" is hidden.
    if (const auto& shown = animation->second.slots; !shown.empty()) {
        for (std::size_t slot = 0; slot < slotSprites_.size(); ++slot) {
            if (slotSprites_[slot] != nullptr)
                slotSprites_[slot]->setVisible(std::ranges::count(shown, data_->slots[slot].name) > 0);
        }
    }
    tell({.kind = SkeletonEvent::Type::start, .trackIndex = track});
    return true;
}

// The first track is fetched anew each time, because an end listener may change the map; a track
// it starts is ended too.
void SkeletonNode::clearTracks() {
    while (!tracks_.empty()) end(tracks_.begin()->first);
}

// The track is gone before the listener hears of it, so a new animation that the listener starts
// there is not erased.
void SkeletonNode::end(int track) {
    tracks_.erase(track);
    tell({.kind = SkeletonEvent::Type::end, .trackIndex = track});
}

void SkeletonNode::advance(float seconds) {
    const float step = seconds * timeScale_;
    if (step <= 0) return;
    // A listener may set or clear tracks: each is looked up again after every call out.
    std::vector<int> numbers;
    for (const auto& [number, track] : tracks_) numbers.push_back(number);
    for (const int number : numbers) {
        float left = step;
        // A step may cross the end of a pass. With duration 1.5, time 1.2 and step 0.5, the first
        // turn uses 0.3 and completes; a looping track then goes on to 0.2.
        while (left > 0) {
            const auto found = tracks_.find(number);
            if (found == tracks_.end()) break;
            Track& track = found->second;
            const SkeletonData::Animation& animation = *track.animation;
            const float until = std::min(track.time + left, animation.duration);
            left -= until - track.time;
            track.time = until;
            const std::string name = track.name;
            while (track.nextEvent < animation.events.size() && animation.events[track.nextEvent].time <= until) {
                const SkeletonData::EventKey& key = animation.events[track.nextEvent++];
                tell({.kind = SkeletonEvent::Type::event,
                      .trackIndex = number,
                      .eventData = {{key.name, key.stringValue}}});
                if (!tracks_.contains(number) || tracks_.at(number).name != name) break;
            }
            const auto still = tracks_.find(number);
            if (still == tracks_.end() || &still->second != &track || track.time < animation.duration) break;
            const int loops = ++track.loops;
            // An animation of no duration uses up no time, so looping it would never leave this
            // loop.
            const bool loop = track.loop && animation.duration > 0;
            if (loop) {
                track.time = 0;
                track.nextEvent = 0;
            }
            tell({.kind = SkeletonEvent::Type::complete, .trackIndex = number, .loopCount = loops});
            if (!loop) {
                // A track that the listener started anew has 0 loops, while `loops` is at least 1,
                // so the new one plays on.
                if (tracks_.contains(number) && tracks_.at(number).loops == loops) end(number);
                break;
            }
        }
    }
}

void SkeletonNode::tell(SkeletonEvent event) const {
    event.type = TYPE_NAMES[static_cast<int>(event.kind)];
    const auto listener = listeners_.find(event.kind);
    if (listener == listeners_.end()) return;
    // The copy keeps the function alive while it runs, even if it replaces or removes itself
    // through `setListener`.
    const Listener call = listener->second;
    call(event);
}

}  // namespace reef
