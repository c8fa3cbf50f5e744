#pragma once

#include <span>
#include <vector>

#include "engine/render/quad.h"

namespace reef {

/// Gathers quads in painting order and sorts them into as few batches as it can. A run of quads joins an earlier
/// batch of its material when it overlaps nothing painted in between, so the picture is the same while a row of
/// captioned buttons costs two batches. The buffers are kept from frame to frame.
class QuadQueue {
public:
    /// Enough for a crowded battle in which a bomb throws its coins, so that no such frame grows the queue.
    static constexpr std::size_t FIRST_CAPACITY = 4096;

    struct Batch {
        Material material;
        std::size_t first = 0;
        std::size_t count = 0;
    };

    struct Sorted {
        std::span<const Quad> quads;
        std::span<const Batch> batches;
    };

    /// Room for one more quad, to be filled before the next is added.
    Quad& add(const Material& material) {
        if (runs_.empty() || runs_.back().material != material) startRun(material);
        if (count_ == quads_.size()) grow();
        return quads_[count_++];
    }

    bool empty() const { return count_ == 0; }
    /// Empties the queue; the result lasts until the next quad is added.
    Sorted take();

private:
    struct Bounds {
        Vec2 low;
        Vec2 high;

        bool overlaps(const Bounds& other) const;
        void include(const Bounds& other);
    };

    static constexpr std::size_t NO_RUN = ~std::size_t{0};

    struct Run {
        Material material;
        std::size_t first = 0;
        std::size_t count = 0;
        Bounds bounds;
        std::size_t nextInGroup = NO_RUN;
    };

    struct Group {
        std::size_t firstRun = 0;
        std::size_t lastRun = 0;
        Bounds bounds;
    };

    void startRun(const Material& material);
    void grow();
    Bounds boundsOf(const Run& run) const;
    bool overlaps(const Group& group, const Bounds& bounds) const;
    void joinGroup(std::size_t runIndex);
    std::span<const Quad> gatherGroups();

    std::vector<Quad> quads_;
    std::size_t count_ = 0;
    std::vector<Run> runs_;
    std::vector<Group> groups_;
    std::vector<Quad> gathered_;
    std::vector<Batch> batches_;
};

}  // namespace reef
