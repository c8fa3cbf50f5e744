#pragma once

#include <cstdint>

#include "engine/ui/text.h"

namespace reef {

/// The spinning medal over a seat that tells of a big catch. A new award starts it again.
class AwardBanner {
public:
    /// Takes the seat's "award_layout", and hides it.
    explicit AwardBanner(Node& root);
    AwardBanner(const AwardBanner&) = delete;

    void play(std::int64_t gold);
    /// Rasterises one more of the digits that an award shows, so that the first award of a room, which comes with a
    /// bomb or a great catch, finds them made; called each frame.
    void prepare();

private:
    void celebrate();
    void stop();

    Node& root_;
    Node& imgBg_;
    Node& awardLight1_;
    Node& awardLight2_;
    Text& txtGoldAward_;
    char nextDigit_ = '0';
};

}  // namespace reef
