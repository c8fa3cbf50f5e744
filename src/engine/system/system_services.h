#pragma once

#include <memory>

#include "engine/audio/audio.h"
#include "engine/system/device.h"
#include "engine/system/files.h"
#include "engine/system/key_value_store.h"
#include "engine/system/native_bridge.h"
#include "engine/system/protected_store.h"
#include "engine/system/system_options.h"
#include "engine/system/temporary_directory.h"

namespace reef {

/// The engine's services that stand for the machine, built as the options ask.
struct SystemServices {
    explicit SystemServices(const SystemOptions& options);

    std::unique_ptr<TemporaryDirectory> temporaryDirectory;
    Files files;
    KeyValueStore keyValueStore;
    ProtectedStore protectedStore;
    std::unique_ptr<Device> device;
    NativeBridge nativeBridge;
    Audio audio;
};

}  // namespace reef
