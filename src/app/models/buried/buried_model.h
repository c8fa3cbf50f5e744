#pragma once

#include <optional>
#include <vector>

#include "app/models/model_base.h"

namespace reef {

/// Counts what the player does while one screen is open.
class BuriedModel : public ModelBase {
public:
    struct Step {
        std::optional<int> id;  ///< The item or gun that the step was about.
        int val = 0;            ///< The step code.
        int num = 0;            ///< How often it happened.
    };

    /// Counts one step. Each pair of code and sub-id has a record of its own.
    void setDataByIdAndVal(int code, std::optional<int> id = std::nullopt);
    const std::vector<Step>& getBuriedData() const { return steps_; }
    void cleanData() { steps_.clear(); }

private:
    std::vector<Step> steps_;
};

}  // namespace reef
