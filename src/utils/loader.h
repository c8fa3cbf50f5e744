#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/event_dispatcher.h"
#include "utils/animation_cache.h"
#include "utils/task_sch.h"

namespace reef {

class Texture;

enum class LoadType { ANIMATION = 1, IMAGE = 2, SOUND = 3, CUSTOM = 4 };

/// What a load gave: nothing, a texture, true for a sound, or a skeleton.
using LoadData = std::variant<std::monostate, std::shared_ptr<Texture>, bool, SkeletonPtr>;

struct LoadItem {
    LoadType type = LoadType::IMAGE;
    /// A file; for `ANIMATION` the stem of the ".png", ".skel" and ".atlas" files; for `CUSTOM` any name.
    std::string path;
    /// Runs when the item has loaded. For an image, true means that its owner finishes it later with `checkTask`.
    std::function<bool(const std::string& path, const LoadData&)> callback;
    /// The work of a `CUSTOM` item. True means that it finishes the item later with `checkTask`.
    std::function<bool()> step;
};

struct LoadProgress {
    int total = 0;
    int left = 0;
    /// Empty for a run with nothing to load.
    std::string path;
    LoadData data;
};

/// Loads one set of resources behind a loading screen, and reports each distinct path as one equal step. Add the items
/// and `start` in the same frame. What fails to load counts as finished, so a run always ends. Any callback or listener
/// may destroy the loader.
class Loader {
public:
    static constexpr Event<LoadProgress> EVENT_PROGRESS{"EVENT_PROGRESS"};
    /// True when every path has finished, false when the loader was stopped.
    static constexpr Event<bool> EVENT_COMPLETE{"EVENT_COMPLETE"};

    using BatchCallback = std::function<void(Loader&, const LoadItem& last)>;

    Loader(TaskSch& tasks, AnimationCache& animations) : tasks_(tasks), animations_(animations) {}

    /// Not while loading. The callback runs when all these items have finished.
    void addItems(std::vector<LoadItem> items, BatchCallback callback = {},
                  double evaluateTime = TaskSch::MAX_TIME_PER_FRAME);
    /// False, after reporting the run as complete, when there is nothing to load.
    bool start();
    /// Reports the stop, then forgets every item and listener. Loads under way still call their items' callbacks.
    void stop();
    /// Finishes every item of that path.
    void checkTask(std::string path, const LoadData& data = {});

    bool isLoading() const { return isLoading_; }
    EventDispatcher& events() { return events_; }

private:
    struct Batch {
        TaskHandle task = TaskHandle::NONE;
        std::vector<LoadItem> items;
        BatchCallback callback;
    };

    LoadItem regulate(LoadItem item);
    void startLoad(const LoadItem& item);
    void arrive(const LoadItem& item, const LoadData& data);
    std::vector<std::function<void()>> strikeFromBatches(const std::string& path);
    void reportProgress(const std::string& path, const LoadData& data);

    TaskSch& tasks_;
    AnimationCache& animations_;
    EventDispatcher events_;
    std::vector<Batch> batches_;
    std::set<std::string> waiting_;
    int totalNum_ = 0;
    bool isLoading_ = false;
    Lifetime lifetime_;
};

}  // namespace reef
