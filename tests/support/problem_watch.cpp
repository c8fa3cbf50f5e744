/*
 * Compares the errors and warnings that the engine reports with those a test has announced. The
 * observers set by attach pass each message to meet, which marks the matching expectations; a
 * message without a match fails the test at once. The destructor then reports the expectations
 * still unmet, so its checks come when the watch goes out of scope.
 */
#include "support/problem_watch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>

#include "engine/base/log.h"

namespace reef::test {
namespace {

constexpr std::size_t LOG_LINES_ON_FAILURE = 12;

}  // namespace

ProblemWatch::~ProblemWatch() {
    // Tolerated entries start out as met and so are not reported here.
    for (const auto& error : errors_) {
        if (!error.met) ADD_FAILURE() << "the expected error never came: " << error.part;
    }
    for (const auto& warning : warnings_) {
        if (!warning.met) ADD_FAILURE() << "the expected warning never came: " << warning.part;
    }
    // Any failure of the test so far brings the log, not just those added above.
    if (testing::Test::HasFailure()) printLastLogLines();
}

// Out of line: g++ 12 at -O2 takes the move of an inlined expectation for a copy out of bounds.
void ProblemWatch::expectError(std::string part) {
    errors_.push_back({std::move(part)});
}

void ProblemWatch::expectWarning(std::string part) {
    warnings_.push_back({std::move(part)});
}

void ProblemWatch::tolerateError(std::string part) {
    errors_.push_back({std::move(part), true});
}

void ProblemWatch::tolerateWarning(std::string part) {
    warnings_.push_back({std::move(part), true});
}

void ProblemWatch::attach() {
    diagnostics().sink = [this](std::string_view line) { log_.emplace_back(line); };
    diagnostics().errorObserver = [this](std::string_view message, std::string_view trace) {
        if (!meet(errors_, message)) ADD_FAILURE() << "unexpected error: " << message << "\n" << trace;
    };
    diagnostics().warningObserver = [this](std::string_view message) {
        if (meet(warnings_, message)) return;
        ADD_FAILURE() << "unexpected warning: " << message;
        // Once is enough: many a warning comes again with every frame.
        warnings_.push_back({std::string(message), true});
    };
}

bool ProblemWatch::meet(std::vector<Expectation>& expected, std::string_view message) {
    bool met = false;
    // Goes through the whole list, since one message may meet several expectations. Met ones stay,
    // and so cover repeats too.
    for (auto& expectation : expected) {
        if (message.find(expectation.part) != std::string_view::npos) met = expectation.met = true;
    }
    return met;
}

void ProblemWatch::printLastLogLines() const {
    // `last` must not ask for more than there is, hence the minimum. An entry of several lines
    // shows only its first.
    for (const auto& line : std::span(log_).last(std::min(log_.size(), LOG_LINES_ON_FAILURE))) {
        fmt::print("  log: {}\n", line.substr(0, line.find('\n')));
    }
}

}  // namespace reef::test
