#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/system/files.h"
#include "engine/system/native_bridge.h"
#include "engine/system/virtual_device.h"

namespace reef::test {

/// The running engine's device, to set its facts and to see which addresses it opened.
inline VirtualDevice& virtualDevice() {
    return dynamic_cast<VirtualDevice&>(device());
}

/// The names of the sounds of one kind that start from now on. It replaces any earlier recording.
inline std::shared_ptr<std::vector<std::string>> recordSounds(Audio::Kind wanted = Audio::Kind::Effect) {
    auto names = std::make_shared<std::vector<std::string>>();
    audio().setListener([names, wanted](Audio::Kind kind, const std::string& name) {
        if (kind == wanted) names->push_back(name);
    });
    return names;
}

/// The native calls made from now on. A test answers one through its `callback`.
inline std::shared_ptr<std::vector<NativeCall>> recordNativeCalls() {
    auto calls = std::make_shared<std::vector<NativeCall>>();
    nativeBridge().setHandler([calls](const NativeCall& call) -> std::optional<std::string> {
        calls->push_back(call);
        return std::nullopt;
    });
    return calls;
}

enum class DiskTrouble {
    /// One operation fails half-way, and the later ones work.
    FullDisk,
    /// One operation stops half-way, and nothing after it reaches the disk.
    PowerCut,
};

/// Brings trouble on the operation of that number, counting from 0 those made below the writable path from now on.
/// The result turns true once it has struck, so a loop over the numbers ends with the first run that it spares.
inline std::shared_ptr<const bool> causeDiskTrouble(DiskTrouble trouble, int operationNumber) {
    auto struck = std::make_shared<bool>(false);
    files().setFaultHook([=, root = files().writablePath()](FileOperation, const std::string& path) mutable {
        if (!path.starts_with(root)) return FileFault::None;
        if (*struck) return trouble == DiskTrouble::PowerCut ? FileFault::Refuse : FileFault::None;
        *struck = operationNumber-- == 0;
        return *struck ? FileFault::CutShort : FileFault::None;
    });
    return struck;
}

}  // namespace reef::test
