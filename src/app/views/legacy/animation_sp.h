#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "utils/skeleton_node.h"

namespace reef {

class Json;

namespace legacy {

/// An animation event as the older widgets hear it: which animation its track last had, and whether a newer one has
/// started on another track since.
struct AnimEvent : SkeletonEvent {
    std::optional<std::string> animation;
    bool hasNew = false;
};

struct AnimationSpParams {
    std::string skel;
    std::string atlas;
    float scale = 1;
};

/// A skeleton from the shared cache that plays each new animation on the lowest free track, so that the end of an
/// older one can be told apart, and pauses by remembering its time scale. It gives its cache reference back once: when
/// it leaves the scene while nobody holds it, else at the last release after that, else when it is destroyed.
class AnimationSp : public SkeletonNode {
public:
    static constexpr int ANIMATION_START = 0, ANIMATION_END = 1, ANIMATION_COMPLETE = 2, ANIMATION_EVENT = 3;
    using Handler = std::function<void(const AnimEvent&)>;

    explicit AnimationSp(const AnimationSpParams& params);
    ~AnimationSp() override;

    void addEventListener(int eventType, Handler handler);
    void removeEventListener(int eventType);
    /// The track argument is not used: the lowest free track is.
    void setAnimation(int trackIndex, std::optional<std::string> animName, bool loop);
    void setTimeScale(float scale);
    void pauseAnime();
    void resumeAnime();
    void setFilter(std::string_view filterName, const std::vector<float>& filterParam = {});
    void clearFilter();
    /// A user's hold, which keeps the node alive out of the scene until the matching `release`.
    void retain();
    void release();
    bool holdsSkeleton() const { return !skel_.empty(); }
    int currentTrack() const { return currentTrackIndex_; }

protected:
    void onExit() override;

private:
    void giveBack();

    std::string skel_;
    int holdCount_ = 0;
    std::map<int, std::optional<std::string>> trackIndexes_;
    int currentTrackIndex_ = 0;
    std::optional<float> pausedTimeScale_;
    /// The node's own reference while users hold it.
    Ref<Node> held_;
};

/// A row of `effect_config`.
struct EffectRow {
    static constexpr std::string_view TABLE = "effect_config";
    static EffectRow fromJson(const Json& row);

    int id = 0;
    std::string animId;
    int times = 1;
    float scale = 1;
    float speed = 1;
    int zOrder = 1;
    int posType = 1;
    float posY = 0;
    int dirType = 1;
    int sound = 0;
};

struct EffectParams {
    int effectId = 0;
    std::optional<int> times;
    std::function<void()> callback;
    bool isRemove = false;
};

/// An effect played by its row of `effect_config`: a count of passes (0 or less for ever), a look for each direction,
/// and the row's sound at the animation's "sound" event. Once it has played its count it stops, calls back and, if
/// asked, leaves its parent.
class Effect : public AnimationSp {
public:
    enum DirType { ONE = 1, MULTI = 2, ANY = 3 };
    enum Category { TYPE_SCENE = 1, TYPE_UI = 2 };
    static constexpr const char* DEFAULT_ANIMATION = "effect";
    static constexpr const char* SOUND_EVENT = "sound";

    /// An id without a row is an error.
    explicit Effect(EffectParams params);

    int getId() const { return config_.id; }
    int getZOrderType() const { return config_.zOrder; }
    int getPosType() const { return config_.posType; }
    float getPosY() const { return config_.posY; }
    int getDirType() const { return config_.dirType; }
    const std::function<void()>& getCallback() const { return callback_; }
    void setCallback(std::function<void()> callback) { callback_ = std::move(callback); }
    int times() const { return times_; }

    /// `angle` in radians counter-clockwise from east; only MULTI and ANY effects read it.
    void play(double angle = 0, std::string animName = DEFAULT_ANIMATION, std::optional<int> times = std::nullopt);
    void stop();
    bool isPlaying() const { return playing_; }

protected:
    void onCreate() override;

private:
    static const EffectRow& rowOf(int effectId);

    EffectRow config_;
    int times_;
    std::function<void()> callback_;
    bool isRemove_;
    std::optional<std::string> animName_;
    bool playing_ = false;
    SoundHandle sound_ = SoundHandle::NONE;
};

}  // namespace legacy
}  // namespace reef
