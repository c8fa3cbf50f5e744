#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/mount.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/system/files.h"
#include "engine/system/temporary_directory.h"
#include "support/wire_test.h"

namespace reef::test {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;

/// The server's program as an operator runs it: what it says, and what it leaves behind.
class ServerProgram : public WireTest {
protected:
    struct Run {
        int status = -1;
        /// All that it wrote on standard error.
        std::string said;
    };

    /// Runs the server until it stops by itself, or is stopped as Ctrl+C does once it listens. What an earlier run
    /// said goes first: the background job empties the files only once it starts, and an earlier run's ports would
    /// have the server stopped before it listens.
    Run run(const std::string& arguments) const {
        const std::string command = fmt::format(
            "rm -f {0}out {0}said; REEFSHOT_API_KEY=246810 {1} {2} >{0}out 2>{0}said & server=$!; "
            "for tick in $(seq 600); do [ -s {0}out ] && break; kill -0 $server 2>/dev/null || break; sleep 0.1; done; "
            "kill -INT $server 2>/dev/null; wait $server",
            folder.path(), REEFSHOT_SERVER, arguments);
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(folder.path() + "said").value_or("")};
    }

    /// A disk of its own, as small as `size` says, or none where this process may not mount one.
    bool mountDisk(const std::string& size) {
        std::filesystem::create_directories(disk);
        mounted_ = ::mount("tmpfs", disk.c_str(), "tmpfs", 0, fmt::format("size={},mode=0700", size).c_str()) == 0;
        return mounted_;
    }

    /// Fills the disk, but for about `left` bytes.
    void fillDisk(std::uintmax_t left = 0) const {
        const auto space = std::filesystem::space(disk);
        const std::string command = fmt::format("dd if=/dev/zero of={}filler bs=1024 count={} 2>/dev/null", disk,
                                                (space.available - left) / 1024);
        [[maybe_unused]] const int ignored = std::system(command.c_str());
    }

    std::vector<std::string> namesOnDisk() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(disk)) names.push_back(entry.path().filename());
        std::ranges::sort(names);
        return names;
    }

    ~ServerProgram() override {
        if (mounted_) ::umount2(disk.c_str(), MNT_DETACH);
    }

    TemporaryDirectory folder;
    const std::string disk = folder.path() + "disk/";

private:
    bool mounted_ = false;
};

TEST_F(ServerProgram, WithoutAStateItSaysOnceThatNothingWillBeKept) {
    for (const std::string arguments : {"", "--state ''"}) {
        const Run ran = run(arguments);
        EXPECT_EQ(ran.status, 0) << ran.said;
        const auto at = ran.said.find("nothing will be kept");
        EXPECT_NE(at, std::string::npos) << arguments;
        EXPECT_EQ(ran.said.find("nothing will be kept", at + 1), std::string::npos) << "said once";
    }
}

TEST_F(ServerProgram, AStartOnAFullDiskSaysSoInOneLineAndLeavesNothingBehind) {
    if (!mountDisk("1m")) GTEST_SKIP() << "this process cannot mount a disk of its own";
    const auto refusedWithOneLine = [&](const std::string& stateFile) {
        const Run ran = run("--state " + stateFile);
        EXPECT_EQ(ran.status, 1);
        EXPECT_THAT(ran.said, AllOf(HasSubstr(stateFile), HasSubstr("the disk is full"), EndsWith("\n")));
        EXPECT_EQ(std::ranges::count(ran.said, '\n'), 1) << ran.said;
    };
    // The first start, with no state yet.
    fillDisk();
    refusedWithOneLine(disk + "new.db");
    EXPECT_THAT(namesOnDisk(), ElementsAre("filler"));

    // A state that is there, with room for half of the copy that the start reads it from.
    for (const std::string& name : namesOnDisk()) std::filesystem::remove(disk + name);
    options.stateFile = disk + "state.db";
    restartServer();
    for (int role = 0; role < 300; ++role) server->roles().create({.account = fmt::format("player{}", role)});
    ASSERT_TRUE(server->stop());
    server.reset();
    const auto before = readFile(disk + "state.db");
    fillDisk(std::filesystem::file_size(disk + "state.db") / 2);
    refusedWithOneLine(disk + "state.db");
    EXPECT_EQ(readFile(disk + "state.db"), before);
    EXPECT_THAT(namesOnDisk(), Not(Contains(HasSubstr(".reading"))));
}

}  // namespace
}  // namespace reef::test
