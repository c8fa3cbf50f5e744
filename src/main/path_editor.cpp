// The fish-path editor, a program of its own: the engine and the game's code linked in, the packaged files of the
// build that it stands in, and one scene, the editor. It opens no connection.

#include <cstdlib>
#include <filesystem>

#include <CLI/CLI.hpp>

#include "app/error_hook.h"
#include "app/my_app.h"
#include "app/views/editor/bezier_editor.h"
#include "app/views/view_manager.h"
#include "engine/base/error.h"
#include "engine/engine.h"
#include "engine/render/texture_cache.h"
#include "engine/system/files.h"
#include "engine/system/platform.h"
#include "engine/window/display.h"
#include "engine/window/frame_loop.h"

namespace reef {
namespace {

/// Like the game's, but in a folder of its own and without any code: the editor loads none.
std::vector<std::string> editorSearchPaths(const std::string& writableRoot, const std::string& packagePath) {
    std::vector<std::string> paths{writableRoot};
    for (const char* folder : {"res/", "res/ui/", "pb/"}) paths.push_back(writableRoot + folder);
    for (const char* folder : {"res/", "res/ui/", "pb/", "src/"}) paths.push_back(packagePath + folder);
    paths.push_back(packagePath);
    return paths;
}

int edit(const std::string& dataDir) {
    const std::string packagePath = asFolder(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "package");
    const Engine engine(
        {.system = {
             .packagePath = packagePath, .writablePath = dataDir, .platform = Platform::Windows, .useDesktop = true}});
    display().open({.title = "Reefshot path editor"});
    MyApp tool;
    installConsoleErrorHook();
    files().setSearchPaths(editorSearchPaths(dataDir + "fishEditor/", packagePath));
    viewManager->init(create<Editor>()->showWithScene());
    FrameLoop().run();
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace reef

int main(int argc, char** argv) try {
    std::string dataDir = reef::userDataPath("reefshot-path-editor");
    CLI::App commandLine("Draws the swim paths of fish, as the text of the fish_path table", "reefshot_path_editor");
    commandLine.option_defaults()->always_capture_default();
    commandLine.add_option("--data-dir", dataDir, "Its own folder, whose res/ wins over the packaged files");
    CLI11_PARSE(commandLine, argc, argv);
    return reef::edit(reef::asFolder(dataDir));
} catch (const std::exception& error) {
    fmt::print(stderr, "----------------------------------------\n{}\n----------------------------------------\n",
               error.what());
    return EXIT_FAILURE;
}
