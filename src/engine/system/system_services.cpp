#include "engine/system/system_services.h"

#include <filesystem>

#include "engine/system/desktop_device.h"
#include "engine/system/virtual_device.h"

namespace reef {
namespace {

std::string packageBesideProgram() {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename("package");
}

std::unique_ptr<Device> makeDevice(const SystemOptions& options, KeyValueStore& store) {
    if (options.useDesktop) return std::make_unique<DesktopDevice>(options.platform, store);
    return std::make_unique<VirtualDevice>(options.platform);
}

}  // namespace

SystemServices::SystemServices(const SystemOptions& options)
    : temporaryDirectory(options.writablePath.empty() ? std::make_unique<TemporaryDirectory>() : nullptr),
      files(options.packagePath.empty() ? packageBesideProgram() : options.packagePath,
            temporaryDirectory ? temporaryDirectory->path() : options.writablePath),
      keyValueStore(files, files.writablePath() + "settings.json"),
      protectedStore(files, files.writablePath(),
                     options.useDesktop ? openDesktopKeyring(files.writablePath()) : nullptr),
      device(makeDevice(options, keyValueStore)),
      audio(files, options.useDesktop) {}

}  // namespace reef
