/*
 * Checks the order in which TaskSch runs items and reports the end of tasks. Each task's items are
 * letters, which are appended to one trace along with a sign for how the task ended, so a single
 * string shows the whole order. Hooks tied to a letter let a test change the runner, or throw, in
 * the middle of a pass.
 */
#include "utils/task_sch.h"

#include "support/system_test.h"

namespace reef::test {
namespace {

class TaskRunner : public SystemTest {
protected:
    /// A task that writes its letters to the trace, and then "+" when it finishes or "-" when it does not.
    TaskHandle add(std::string_view letters, double delay = 0) {
        const auto run = [this](char letter) {
            // Recorded before the hook runs, so a letter whose hook throws still shows in the
            // trace.
            trace += letter;
            if (hooks.contains(letter)) hooks[letter]();
        };
        return runner.addTask(std::vector(letters.begin(), letters.end()), run, 1, delay,
                              [this](bool finished) { trace += finished ? '+' : '-'; });
    }

    std::string traceOfNextFrame() {
        runFrames(1);
        // Empties the trace, so that each frame is compared on its own.
        return std::exchange(trace, {});
    }

    std::string trace;
    std::map<char, std::function<void()>> hooks;
    // Declared last and so destroyed first, while the trace and hooks that its callbacks use still
    // exist.
    TaskSch runner;
};

TEST_F(TaskRunner, RunsEverythingInOneFrameOnceStarted) {
    add("abc");
    add("");
    add("xyz");
    runner.removeTask(add("no"));
    EXPECT_EQ(runner.getTasks().front()->evaluateTime, TaskSch::MAX_TIME_PER_FRAME);
    EXPECT_EQ(traceOfNextFrame(), "");
    runner.start();
    // The empty task finishes at once and gives the second "+". The task removed before the start
    // leaves nothing, not even a "-".
    EXPECT_EQ(traceOfNextFrame(), "abc++xyz+");
    EXPECT_FALSE(runner.isRunning());
}

TEST_F(TaskRunner, ADelayComesBeforeEachItem) {
    add("ab", 0.5);
    runner.start();
    runFor(0.45);
    // "a" is due at 0.5 and "b" at 1.0; the checks fall at 0.45, 0.95 and 1.15.
    EXPECT_EQ(trace, "");
    runFor(0.5);
    EXPECT_EQ(trace, "a");
    runFor(0.2);
    EXPECT_EQ(trace, "ab+");
}

TEST_F(TaskRunner, ChangesMadeInAPassWaitForItsEnd) {
    add("a");
    const TaskHandle removed = add("bc");
    hooks['a'] = [&] {
        runner.removeTask(removed);
        add("z");
    };
    runner.start();
    // The removed task still runs its letters in this pass, but its end is not reported. "z" waits
    // for the next frame.
    EXPECT_EQ(traceOfNextFrame(), "a+bc");
    EXPECT_EQ(traceOfNextFrame(), "z+");
}

TEST_F(TaskRunner, StoppingInAPassEndsEachUnfinishedTaskOnceAndAllowsARestart) {
    add("a");
    add("bc");
    add("d");
    hooks['b'] = [&] {
        runner.stop();
        runner.start();
        EXPECT_FALSE(runner.isRunning());
        add("z");
        runner.start();
    };
    runner.start();
    // "c" and "d" never run, and the two unfinished tasks give one "-" each. "z", added after the
    // stop, survives it and runs in the next frame.
    EXPECT_EQ(traceOfNextFrame(), "a+b--");
    EXPECT_EQ(traceOfNextFrame(), "z+");
}

TEST_F(TaskRunner, AThrowingItemFailsOnlyItsOwnTask) {
    add("abc");
    add("z");
    hooks['b'] = [] { throw std::runtime_error("broken item"); };
    runner.start();
    EXPECT_EQ(traceOfNextFrame(), "ab-z+");
    EXPECT_EQ(traceOfNextFrame(), "");
    EXPECT_THAT(takeProblems(), testing::ElementsAre("broken item"));
}

}  // namespace
}  // namespace reef::test
