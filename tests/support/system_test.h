#pragma once

#include <gmock/gmock.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/system/files.h"

namespace reef::test {

/// A bare engine whose only search path is its own empty, writable folder. A test that expects warnings or errors
/// takes them; any that are left over fail it.
class SystemTest : public testing::Test {
protected:
    SystemTest() {
        files().setSearchPaths({root});
        diagnostics().sink = [this](std::string_view line) { log.append(line).append("\n"); };
        diagnostics().warningObserver = [this](std::string_view message) { problems_.emplace_back(message); };
        diagnostics().errorObserver = [this](std::string_view message, auto) { problems_.emplace_back(message); };
    }
    ~SystemTest() override { EXPECT_THAT(problems_, testing::IsEmpty()); }

    void put(const std::string& name, std::string_view content) { ASSERT_TRUE(files().write(root + name, content)); }
    std::vector<std::string> takeProblems() { return std::exchange(problems_, {}); }

    void runFrames(int count) {
        while (count-- > 0) engine().step(Engine::DEFAULT_FRAME_INTERVAL);
    }
    void runFor(double seconds) { runFrames(static_cast<int>(seconds / Engine::DEFAULT_FRAME_INTERVAL)); }

    /// Runs frames that take next to no game time, so that a busy machine cannot trip a time-out.
    [[nodiscard]] bool runUntil(const std::function<bool()>& condition) {
        constexpr double SHORT_FRAME = 1e-4;
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > giveUp) return false;
            engine().step(SHORT_FRAME);
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        return true;
    }

    std::string log;

private:
    std::vector<std::string> problems_;
    Engine engine_;

protected:
    const std::string root = files().writablePath();
};

}  // namespace reef::test
