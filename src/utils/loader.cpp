/*
 * Runs a set of loads as scheduled tasks and reports progress until no path is left waiting.
 * `addItems` queues one step per distinct path, `start` lets the scheduler run them, and results
 * pass through `arrive` to `checkTask`, which settles the batches and then the progress. Callbacks
 * and listeners may destroy the loader, so a `Lifetime::Watch` is taken before they run and
 * checked before members are touched again.
 */
#include "utils/loader.h"

#include <algorithm>
#include <utility>

#include "engine/audio/audio.h"
#include "engine/base/error.h"
#include "engine/render/texture_cache.h"

namespace reef {
namespace {

/// The callback's answer. One that is absent or throws says no, so that its item still finishes.
template <class Callback, class... Args>
bool ask(const Callback& callback, const Args&... args) {
    bool answer = false;
    if (callback) guarded([&] { answer = callback(args...); });
    return answer;
}

}  // namespace

void Loader::addItems(std::vector<LoadItem> items, BatchCallback callback, double evaluateTime) {
    if (isLoading_) fail("is loading now,you can't call the addItems");
    std::vector<LoadItem> steps;
    for (LoadItem& item : items) {
        item = regulate(std::move(item));
        // A path already waiting gets no second step, but its item stays in the batch. Items a, b
        // and a give two steps and a batch of three.
        if (waiting_.insert(item.path).second) steps.push_back(item);
    }
    totalNum_ += static_cast<int>(steps.size());
    const auto step = lifetime_.guard([this](const LoadItem& item) { startLoad(item); });
    batches_.push_back({tasks_.addTask(std::move(steps), step, evaluateTime), std::move(items), std::move(callback)});
}

bool Loader::start() {
    if (isLoading_) fail("it loading now,you can't not call start");
    // Set even for an empty run, because `reportProgress` sends the completion only while loading.
    isLoading_ = true;
    if (waiting_.empty()) {
        reportProgress({}, {});
        return false;
    }
    tasks_.start();
    return true;
}

void Loader::stop() {
    for (const Batch& batch : batches_) tasks_.removeTask(batch.task);
    isLoading_ = false;
    const Lifetime::Watch self = lifetime_.watch();
    events_.dispatchEvent(EVENT_COMPLETE, false);
    if (self.expired()) return;
    batches_.clear();
    waiting_.clear();
    totalNum_ = 0;
    events_.removeAllEventListeners();
}

void Loader::checkTask(std::string path, const LoadData& data) {
    const Lifetime::Watch self = lifetime_.watch();
    // The reports run before the path leaves `waiting_`, so a batch's callback comes before the
    // progress event, and before the completion if this was the last path. After `stop` nothing is
    // waiting, and a late arrival reports nothing.
    for (const auto& report : strikeFromBatches(path)) {
        guarded(report);
        if (self.expired()) return;
    }
    if (waiting_.erase(path) > 0 && isLoading_) reportProgress(path, data);
}

/// An animation is loaded as its image, whose arrival asks for the skeleton.
LoadItem Loader::regulate(LoadItem item) {
    if (item.type != LoadType::ANIMATION) return item;
    const std::string stem = item.path;
    item.path += ".png";
    // Returning true keeps the image's path waiting. The captured item still has type `ANIMATION`
    // but the ".png" path, so when the skeleton comes, `arrive` runs the owner's callback and
    // finishes that path at once.
    auto loadSkeleton = [this, stem, item](const std::string&, const LoadData&) {
        animations_.loadSkeleton(stem + ".skel", stem + ".atlas", 1,
                                 lifetime_.guard([this, item](const SkeletonPtr& data) {
                                     arrive(item, data ? LoadData(data) : LoadData());
                                 }));
        return true;
    };
    return {.type = LoadType::IMAGE, .path = item.path, .callback = std::move(loadSkeleton)};
}

void Loader::startLoad(const LoadItem& item) {
    const Lifetime::Watch self = lifetime_.watch();
    if (item.type == LoadType::IMAGE) {
        textures().loadAsync(item.path, lifetime_.guard([this, item](const TexturePtr& texture) {
            arrive(item, texture ? LoadData(texture) : LoadData());
        }));
    } else if (item.type == LoadType::SOUND) {
        audio().preloadEffect(item.path);
        arrive(item, true);
    } else if (!ask(item.step) && !self.expired()) {
        arrive(item, {});
    }
}

void Loader::arrive(const LoadItem& item, const LoadData& data) {
    const Lifetime::Watch self = lifetime_.watch();
    // The callback runs for every type, but its answer can postpone only an image.
    const bool finishesLater = ask(item.callback, item.path, data) && item.type == LoadType::IMAGE;
    if (!finishesLater && !self.expired()) checkTask(item.path, data);
}

/// Drops the batches that this leaves empty, and gives the calls that tell their owners.
std::vector<std::function<void()>> Loader::strikeFromBatches(const std::string& path) {
    std::vector<std::function<void()>> reports;
    const auto hasPath = [&](const LoadItem& item) { return item.path == path; };
    for (Batch& batch : batches_) {
        // `all_of` holds for an empty list, which has no last item to report. The calls are
        // returned, not made here, since a callback may change `batches_` during the loop.
        if (batch.callback && !batch.items.empty() && std::ranges::all_of(batch.items, hasPath)) {
            reports.emplace_back(
                [this, callback = batch.callback, last = batch.items.back()] { callback(*this, last); });
        }
        std::erase_if(batch.items, hasPath);
    }
    std::erase_if(batches_, [](const Batch& batch) { return batch.items.empty(); });
    return reports;
}

void Loader::reportProgress(const std::string& path, const LoadData& data) {
    const Lifetime::Watch self = lifetime_.watch();
    events_.dispatchEvent(EVENT_PROGRESS, {totalNum_, static_cast<int>(waiting_.size()), path, data});
    // A listener may have stopped the run or finished the last path itself, and completion must
    // not be sent twice.
    if (self.expired() || !isLoading_ || !waiting_.empty()) return;
    // Cleared first, so that a listener of the completion may add items and start again.
    isLoading_ = false;
    events_.dispatchEvent(EVENT_COMPLETE, true);
}

}  // namespace reef
