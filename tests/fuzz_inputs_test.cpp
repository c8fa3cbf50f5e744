/*
 * Runs the inputs stored for each fuzz target through that target, where an exception is a
 * failure; an empty folder fails too, so a wrong path does not pass as a success.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/system/files.h"
#include "fuzz/targets.h"

namespace reef::test {
namespace {

TEST(FuzzInputs, PassTheChecksOfTheirTargets) {
    const Engine running;
    for (const fuzz::Target& target : fuzz::targets()) {
        const std::string folder = FUZZ_INPUTS + std::string(target.name) + "/";
        const auto inputs = files().list(folder);
        EXPECT_FALSE(inputs.empty()) << folder;
        for (const std::string& input : inputs)
            EXPECT_NO_THROW(target.run(*readFile(folder + input))) << folder << input;
    }
}

}  // namespace
}  // namespace reef::test
