#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "utils/animation_cache.h"
#include "utils/skeleton_data.h"

namespace reef {

class Sprite;

/// What a skeleton tells of its animations.
struct SkeletonEvent {
    enum class Type { start = 0, end = 1, complete = 2, event = 3 };
    struct Data {
        std::string name;
        std::string stringValue;
    };

    Type kind = Type::start;
    /// "start", "end", "complete" or "event".
    std::string type;
    int trackIndex = 0;
    /// On a complete event: the passes finished so far.
    int loopCount = 0;
    /// On a user event.
    std::optional<Data> eventData;
};

/// A skeleton in its setup pose that plays named animations on numbered tracks, by its own time scale, and tells its
/// listeners when one starts, ends, completes a pass, or reaches one of its user events. Its regions are cut from the
/// atlas's texture. It holds no reference of the cache: whoever loaded the data gives it back.
class SkeletonNode : public Node {
public:
    using Listener = std::function<void(const SkeletonEvent&)>;

    SkeletonNode(SkeletonPtr data, std::string texture);

    /// One listener for each type; an empty one removes it.
    void setListener(SkeletonEvent::Type type, Listener listener);
    /// Ends what played on the track, and starts the animation from its beginning. False, and nothing changes, when the
    /// skeleton has no animation of that name.
    bool setAnimation(int track, std::string_view name, bool loop);
    /// Every track ends.
    void clearTracks();
    /// The regions go back to where the skeleton puts them.
    void setToSetupPose();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();
    float getTimeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale; }
    bool hasAnimation(std::string_view name) const;
    /// The animation playing on a track, if any.
    std::optional<std::string> animationOn(int track) const;

    /// A paused skeleton stands still, whatever its time scale, until it is resumed.
    void pauseUpdates() { paused_ = true; }
    void resumeUpdates() { paused_ = false; }
    /// Moves the tracks on; the node does so itself every frame while it is in the scene and not paused.
    void advance(float seconds);

protected:
    void onCreate() override;

private:
    struct Track {
        std::string name;
        const SkeletonData::Animation* animation = nullptr;
        bool loop = false;
        float time = 0;
        int loops = 0;
        std::size_t nextEvent = 0;
    };

    void tell(SkeletonEvent event) const;
    void end(int track);
    void placeRegions(bool bones, bool slots);
    void advanceTracks(float step);
    /// Turns the bones as the tracks' animations have them at their times; without bone keys they stay as they are.
    void poseBones();

    SkeletonPtr data_;
    std::string texture_;
    std::map<SkeletonEvent::Type, Listener> listeners_;
    std::map<int, Track> tracks_;
    std::vector<Sprite*> boneSprites_;
    std::vector<Sprite*> slotSprites_;
    float timeScale_ = 1;
    bool paused_ = false;
};

}  // namespace reef
