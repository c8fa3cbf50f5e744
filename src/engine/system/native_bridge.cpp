#include "engine/system/native_bridge.h"

#include "engine/base/log.h"

namespace reef {

std::optional<std::string> NativeBridge::call(const NativeCall& call) const {
    if (handler_) return handler_(call);
    logInfo("no native part to take {}.{}", call.className, call.method);
    return std::nullopt;
}

}  // namespace reef
