#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/models/model_base.h"
#include "utils/json.h"

namespace reef {

/// A symbol of the fruit machine, and the treasure cards that three of it pay.
struct FruitRow {
    static constexpr std::string_view TABLE = "fruit";
    static FruitRow fromJson(const Json& row);

    int id = 0;
    int award = 0;
    /// A sprite frame, without ".png".
    std::string icon;
    /// Its place in the pay table, 1 first.
    int rank = 0;
};

/// The fruit machine's free spins, and the symbols on which the server stopped the reels.
class FruitModel : public ModelBase {
public:
    static constexpr std::size_t REELS = 3;
    using Symbols = std::array<int, REELS>;

    static constexpr Event<> EVENT_GET_INFO{"EVENT_GET_INFO"};
    static constexpr Event<Symbols> EVENT_ROLL{"EVENT_ROLL"};
    /// A spin was refused, or its answer named symbols that the machine lacks: no reel moves.
    static constexpr Event<> EVENT_ROLL_FAIL{"EVENT_ROLL_FAIL"};

    void setInfo(int freeTimes);
    /// 0 before the first answer.
    int getFreeTimes() const { return freeTimes_.value_or(0); }
    /// Three symbols of the table, or nothing.
    static std::optional<Symbols> symbolsOf(const std::vector<int>& nums);
    void rollSuc(const Symbols& symbols);
    void rollFail() { dispatchEvent(EVENT_ROLL_FAIL); }

private:
    std::optional<int> freeTimes_;
};

}  // namespace reef
