#include <cstdlib>
#include <filesystem>

#include <CLI/CLI.hpp>

#include "app/search_paths.h"
#include "engine/base/error.h"
#include "engine/system/files.h"
#include "engine/system/platform.h"
#include "engine/window/window.h"
#include "main/code_package.h"

namespace reef {
namespace {

/// Runs one code package after another in the same window, until the game ends for good.
int launch(const std::string& writablePath, const std::string& platform, const std::string& paymentDesk) {
    const std::string packagePath = asFolder(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "package");
    const Window window({});
    ReefshotLaunch launch{.size = sizeof(ReefshotLaunch),
                          .window = window.handle(),
                          .packagePath = packagePath.c_str(),
                          .writablePath = writablePath.c_str(),
                          .platform = platform.c_str(),
                          .afterUpdate = 0,
                          .paymentDesk = paymentDesk.c_str()};
    for (;; launch.afterUpdate = 1) {
        ReefshotEntry* enter = loadCodePackage(searchPathsOf(writableRootOf(writablePath), packagePath));
        if (enter == nullptr) fail("there is no usable {} in {}", CODE_PACKAGE_NAME, packagePath);
        const int outcome = enter(&launch);
        if (outcome != REEFSHOT_UPDATED) return outcome == REEFSHOT_ENDED ? EXIT_SUCCESS : EXIT_FAILURE;
    }
}

}  // namespace
}  // namespace reef

int main(int argc, char** argv) try {
    std::string dataDir = reef::userDataPath("reefshot");
    std::string platform = "android";
    std::string paymentDesk;

    CLI::App commandLine("Reefshot, the fish-shooting arcade game", "reefshot");
    commandLine.option_defaults()->always_capture_default();
    commandLine.add_option("--data-dir", dataDir, "The folder for settings, accounts and installed updates");
    commandLine.add_option("--platform", platform, "The platform whose rules the game follows")
        ->check(CLI::IsMember({"android", "ios", "windows", "mac"}));
    commandLine.add_option("--payment-desk", paymentDesk,
                           "Where a server settles the orders that the desktop's stand-in payment sheet pays");
    CLI11_PARSE(commandLine, argc, argv);

    return reef::launch(reef::asFolder(dataDir), platform, paymentDesk);
} catch (const std::exception& error) {
    fmt::print(stderr, "Reefshot cannot start: {}\n", error.what());
    return EXIT_FAILURE;
}
