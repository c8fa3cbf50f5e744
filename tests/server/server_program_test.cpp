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

    /// Runs the server until it stops by itself, or is stopped as Ctrl+C does after `seconds`.
    Run run(const std::string& arguments, int seconds = 2) const {
        const std::string command =
            fmt::format("REEFSHOT_API_KEY=246810 timeout --preserve-status -s INT {} {} {} >{}out 2>{}said", seconds,
                        REEFSHOT_SERVER, arguments, folder.path(), folder.path());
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
        const Run ran = run(arguments, 1);
        EXPECT_EQ(ran.status, 0) << ran.said;
        const auto at = ran.said.find("nothing will be kept");
        EXPECT_NE(at, std::string::npos) << arguments;
        EXPECT_EQ(ran.said.find("nothing will be kept", at + 1), std::string::npos) << "said once";
    }
}

}  // namespace
}  // namespace reef::test
