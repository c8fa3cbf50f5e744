/*
 * Starts the built launcher as a separate process and judges it by its exit code and what it
 * prints. Each test has a temporary data folder, into which it installs code packages before the
 * launch. The probe packages print how they were entered, which shows which package ran, on which
 * platform and in which window.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdlib>

#include "engine/base/strings.h"
#include "engine/system/files.h"
#include "main/code_package.h"
#include "support/game.h"

namespace reef::test {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

/// Runs the real launcher as a process, without a display. These tests need the target `reefshot` built.
class Launcher : public testing::Test {
protected:
    // The arguments are not quoted, so the shell splits them into separate words. Both output
    // files are overwritten by each launch, so out and err hold the latest run only. A launcher
    // that hangs is stopped after 120 seconds, and timeout then gives 124 as the exit code.
    int launch(std::string_view arguments = {}) {
        // The desktop's own libraries, such as the message bus, keep memory to the end of the process.
        const std::string command = fmt::format(
            "ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "
            "timeout 120 '{0}../reefshot' --data-dir '{1}' {2} >'{1}out' 2>'{1}err'",
            packagePath(), data_.path(), arguments);
        const int status = std::system(command.c_str());
        out = readFile(data_.path() + "out").value();
        err = readFile(data_.path() + "err").value();
        return WEXITSTATUS(status);
    }

    void install(const std::string& name, std::string_view bytes) {
        ASSERT_TRUE(files_.write(data_.path() + "fishData/" + name, bytes));
    }

    static std::string probe(const std::string& name) {
        return readFile(packagePath() + "../probes/" + name + ".zip").value();
    }

    const std::string downloadedPackage = std::string("res/") + CODE_PACKAGE_NAME;
    std::string out;
    std::string err;

private:
    // Must be declared before files_, which takes its path while being constructed.
    TemporaryDirectory data_;
    Files files_{packagePath(), data_.path()};
};

TEST_F(Launcher, EntersAnInstalledPackageAtOnceInTheSameWindowAndAgainAtTheNextStart) {
    install(downloadedPackage, probe("first"));
    // The first probe moves this file over the installed package and reports an update. The second
    // finds no next.zip, so it ends the run.
    install("next.zip", probe("second"));

    ASSERT_EQ(launch("--platform ios"), 0) << err;
    const auto lines = split(trim(out), '\n');
    ASSERT_EQ(lines.size(), 2) << out;
    // The window is the text after the last space of the first line. Finding the same value in the
    // second line proves that the window was kept.
    const std::string_view window = lines[0].substr(lines[0].rfind(' ') + 1);
    EXPECT_EQ(lines[0], fmt::format("first on ios, afterUpdate 0, window {}", window));
    EXPECT_EQ(lines[1], fmt::format("second on ios, afterUpdate 1, window {}", window));

    // No package is installed again: the second probe now lies where the first one was. Without a
    // platform argument the launcher reports android.
    ASSERT_EQ(launch(), 0) << err;
    EXPECT_THAT(out, StartsWith("second on android, afterUpdate 0"));
}

TEST_F(Launcher, FallsBackToThePackagedGameWhoseFailedStartGivesItsReason) {
    std::string damaged = probe("first");
    // Flipping bits with a non-zero mask is sure to change the byte, whatever it was.
    damaged[damaged.size() / 2] ^= 0x55;
    install(downloadedPackage, damaged);
    // Leaves out authUrl on purpose, so the packaged game that takes over stops at once with a
    // reason that can be checked.
    install("global.json", R"({"language": "cn", "shopUrl": "http://127.0.0.1/"})");

    EXPECT_EQ(launch(), EXIT_FAILURE);
    EXPECT_THAT(err, HasSubstr("fishData/" + downloadedPackage + " cannot be loaded"));
    EXPECT_THAT(err, HasSubstr("Reefshot cannot start: global.json has no \"authUrl\""));
    EXPECT_THAT(err, testing::Not(HasSubstr("Sanitizer")));
}

}  // namespace
}  // namespace reef::test
