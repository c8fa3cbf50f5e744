#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/models/model_base.h"
#include "app/my_app.h"

namespace reef {

/// The opening arguments of UPDATE_NEW_VIEW.
struct UpdateNewParams {
    /// The page of the whole new package.
    std::string downurl;
};

/// How far the update is, in bytes of its present step.
class UpdateModel : public ModelBase {
public:
    enum class Type { version, assets, check, decompress };

    static constexpr Event<> EVENT_UPDATE_PROGRESS{"EVENT_UPDATE_PROGRESS"};

    static const std::string& getWritablePath() { return app->WRITABLE_PATH; }

    std::uint64_t getCurrentSize() const { return currentSize_; }
    void setCurrentSize(std::uint64_t bytes) {
        currentSize_ = bytes;
        dispatchEvent(EVENT_UPDATE_PROGRESS);
    }
    std::uint64_t getTotalSize() const { return totalSize_; }
    void setTotalSize(std::uint64_t bytes) {
        totalSize_ = bytes;
        dispatchEvent(EVENT_UPDATE_PROGRESS);
    }
    std::optional<Type> getUpdateType() const { return updateType_; }
    void setUpdateType(Type type) { updateType_ = type; }

private:
    std::uint64_t currentSize_ = 0;
    std::uint64_t totalSize_ = 0;
    std::optional<Type> updateType_;
};

}  // namespace reef
