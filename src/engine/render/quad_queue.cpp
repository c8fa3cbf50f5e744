/*
 * Merges runs of quads that draw alike, while overlapping quads keep their painting order.
 * `startRun` and `grow` serve `add`; `take` then works out the length of each run, links the runs
 * into groups by index and copies the quads out group by group. With fewer than three runs it
 * hands out the queue's own storage instead of a copy.
 */
#include "engine/render/quad_queue.h"

#include <algorithm>

#include "engine/render/program.h"

namespace reef {
namespace {

/// How many batches a run looks back over, which bounds the cost of sorting a scene that cannot be sorted.
constexpr std::size_t LOOK_BACK = 24;

// Two program states at different addresses are alike when their contents are equal; no program
// matches only no program.
bool drawsAlike(const Material& a, const Material& b) {
    if (a.texture != b.texture || a.blend != b.blend) return false;
    return a.program == b.program || (a.program && b.program && *a.program == *b.program);
}

}  // namespace

// Boxes that merely share an edge do not overlap: 0 to 10 and 10 to 20 can still be reordered.
bool QuadQueue::Bounds::overlaps(const Bounds& other) const {
    return low.x < other.high.x && other.low.x < high.x && low.y < other.high.y && other.low.y < high.y;
}

void QuadQueue::Bounds::include(const Bounds& other) {
    low = {std::min(low.x, other.low.x), std::min(low.y, other.low.y)};
    high = {std::max(high.x, other.high.x), std::max(high.y, other.high.y)};
}

void QuadQueue::startRun(const Material& material) {
    if (!runs_.empty() && drawsAlike(runs_.back().material, material)) return;
    runs_.push_back({.material = material, .first = count_});
}

// Growing may move the quads, so a reference that `add` gave out earlier must not be used
// afterwards.
void QuadQueue::grow() {
    quads_.resize(std::max(FIRST_CAPACITY, quads_.size() * 2));
    // Sized together, so that a busier frame of the same length allocates nothing.
    gathered_.reserve(quads_.size());
    runs_.reserve(quads_.size());
    groups_.reserve(quads_.size());
    batches_.reserve(quads_.size());
}

QuadQueue::Sorted QuadQueue::take() {
    batches_.clear();
    std::span<const Quad> quads(quads_.data(), count_);
    for (std::size_t i = 0; i < runs_.size(); ++i) {
        // Only the starts were recorded. Runs that start at 0, 5 and 9 among 12 quads are 5, 4 and
        // 3 long.
        runs_[i].count = (i + 1 < runs_.size() ? runs_[i + 1].first : count_) - runs_[i].first;
    }
    // Neighbouring runs always differ, so it takes three for two of them to match.
    if (runs_.size() < 3) {
        for (const Run& run : runs_) batches_.push_back({run.material, run.first, run.count});
    } else {
        groups_.clear();
        for (std::size_t i = 0; i < runs_.size(); ++i) joinGroup(i);
        quads = gatherGroups();
    }
    runs_.clear();
    // Only the count is reset, because the result may still point into `quads_`.
    count_ = 0;
    return {quads, batches_};
}

QuadQueue::Bounds QuadQueue::boundsOf(const Run& run) const {
    const Vec2 start = quads_[run.first][0].position;
    Bounds bounds{start, start};
    for (const Quad& quad : std::span(quads_).subspan(run.first, run.count)) {
        for (const Vertex& vertex : quad) bounds.include({vertex.position, vertex.position});
    }
    return bounds;
}

bool QuadQueue::overlaps(const Group& group, const Bounds& bounds) const {
    if (!group.bounds.overlaps(bounds)) return false;
    // The group's box also covers the gaps between its runs, so a hit there is checked run by run.
    for (std::size_t i = group.firstRun; i != NO_RUN; i = runs_[i].nextInGroup) {
        if (runs_[i].bounds.overlaps(bounds)) return true;
    }
    return false;
}

void QuadQueue::joinGroup(std::size_t runIndex) {
    Run& run = runs_[runIndex];
    run.bounds = boundsOf(run);
    const auto farthest = groups_.rbegin() + static_cast<std::ptrdiff_t>(std::min(groups_.size(), LOOK_BACK));
    for (auto group = groups_.rbegin(); group != farthest; ++group) {
        // Likeness is tested before overlap: a run may cover its own group, since it is painted
        // after that group's earlier runs. It must not cover a group it passes on the way, as it
        // will now be painted before that one.
        if (drawsAlike(runs_[group->firstRun].material, run.material)) {
            runs_[group->lastRun].nextInGroup = runIndex;
            group->lastRun = runIndex;
            group->bounds.include(run.bounds);
            return;
        }
        if (overlaps(*group, run.bounds)) break;
    }
    groups_.push_back({runIndex, runIndex, run.bounds});
}

std::span<const Quad> QuadQueue::gatherGroups() {
    gathered_.clear();
    for (const Group& group : groups_) {
        const std::size_t first = gathered_.size();
        for (std::size_t i = group.firstRun; i != NO_RUN; i = runs_[i].nextInGroup) {
            const auto quads = std::span(quads_).subspan(runs_[i].first, runs_[i].count);
            gathered_.insert(gathered_.end(), quads.begin(), quads.end());
        }
        // `first` counts from the start of the gathered quads, not from the order in which they
        // were added.
        batches_.push_back({runs_[group.firstRun].material, first, gathered_.size() - first});
    }
    return gathered_;
}

}  // namespace reef
