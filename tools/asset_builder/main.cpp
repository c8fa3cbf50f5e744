/*
 * Runs the command line of the asset builder: `build` gathers the sources into a Package and
 * installs it, `preview` draws some art files on one sheet, and both are given the same kind of
 * cache. run() reads the options and starts the chosen subcommand, while main() turns exceptions
 * into a message and exit code 1. build() registers everything before it installs, so that two
 * sources claiming one name are reported before the package is touched.
 */
#include <CLI/CLI.hpp>

#include "asset_builder/art/art.h"
#include "asset_builder/art/contact_sheet.h"
#include "asset_builder/build_error.h"
#include "asset_builder/sound/sounds.h"
#include "asset_builder/texts.h"
#include "asset_builder/words.h"

namespace reef::assets {
namespace {

struct BuildOptions {
    Path root;
    Path output;
    Path font;
    Path manifest;
    Path depfile;
};

/// Folders are listed too: their time changes when a file comes or goes.
void writeDepfile(const BuildOptions& options) {
    // A bare space would end a name in a make rule, so the parts between spaces are joined with a
    // backslash before the space.
    const auto escaped = [](const Path& path) {
        return fmt::format("{}", fmt::join(wordsOf(path.string(), " "), "\\ "));
    };
    std::string rule = escaped(options.manifest) + ":";
    for (const Path& folder : {options.root / "assets", options.root / "src/config"}) {
        rule += " " + escaped(folder);
        // A folder that does not exist is still named in the rule, but the iterator would throw on
        // it.
        if (!std::filesystem::is_directory(folder)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            // The backslash at the end of a line continues the rule on the next.
            rule += " \\\n " + escaped(entry.path());
        }
    }
    writeBytes(options.depfile, rule + '\n');
}

void build(const BuildOptions& options, const Cache& cache) {
    const Path assets = options.root / "assets";
    Package package;
    addTexts(assets / "texts", package);
    package.addCopies(assets / "layouts", "res/ui/");
    package.addCopies(assets / "particles", "res/particle/");
    package.addCopies(assets / "shaders", "res/shader/");
    package.addCopies(assets / "data", "res/");
    package.addCopies(options.root / "src/config", "src/config/", ".json");
    if (!options.font.empty()) package.addBytes("res/ui/ccyt.ttf", options.font.string(), readBytes(options.font));
    addSounds(assets / "sounds", cache, package);
    addArt(assets / "art", cache, package);
    fmt::print("Assets: {} files written\n", package.install(options.output, options.manifest));
    // Written last, so that a build that fails leaves the earlier depfile as it was.
    if (!options.depfile.empty()) writeDepfile(options);
}

int run(int argc, char** argv) {
    CLI::App commands("Turns the sources in assets/ into the files that the game loads.");
    // Set before the subcommands are added, because they inherit fallthrough from their parent
    // when created. It lets --cache stand after the name of the subcommand too.
    commands.require_subcommand(1)->fallthrough();
    Path cacheFolder = Cache::defaultFolder();
    commands.add_option("--cache", cacheFolder, "Where finished images and sounds are kept");

    BuildOptions options;
    CLI::App* building = commands.add_subcommand("build", "Bring a package up to date");
    building->add_option("root", options.root, "The source tree")->required();
    building->add_option("-o,--output", options.output, "The package")->required();
    building->add_option("--manifest", options.manifest, "Remembers what the package holds")->required();
    building->add_option("--font", options.font, "The game's font");
    building->add_option("--depfile", options.depfile, "Receives the sources, as a rule for the manifest");

    ContactSheetOptions sheet;
    CLI::App* preview = commands.add_subcommand("preview", "Draw the images of some art files on one sheet");
    preview->add_option("files", sheet.files, "Art files")->required()->check(CLI::ExistingFile);
    preview->add_option("-o,--output", sheet.output, "The PNG to write")->required();
    preview->add_option("--zoom", sheet.zoom, "Magnification")->check(CLI::Range(0.1, 8.0));
    preview->add_option("--only", sheet.only, "Only images whose name holds this");

    // Returns from run() by itself for --help as well as for wrong options, with the exit code
    // that CLI11 gives.
    CLI11_PARSE(commands, argc, argv);
    // Made after parsing, when the folder is settled; the constructor also reads and hashes the
    // whole program.
    const Cache cache(cacheFolder);
    if (*building) build(options, cache);
    if (*preview) writeContactSheet(sheet, cache);
    return 0;
}

}  // namespace
}  // namespace reef::assets

int main(int argc, char** argv) {
    try {
        return reef::assets::run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
