#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace reef::test {

/// Fails the running test for every error that reaches the hook and every warning (a missing image, sound or text),
/// unless the test has announced it; and for every announced one that never came. It also keeps the log.
class ProblemWatch {
public:
    ProblemWatch() = default;
    ~ProblemWatch();
    ProblemWatch(const ProblemWatch&) = delete;
    ProblemWatch& operator=(const ProblemWatch&) = delete;

    /// Starts watching the running engine, which this object must outlive.
    void attach();

    /// Announces, before it happens, one or more errors or warnings whose message contains `part`.
    void expectError(std::string part);
    void expectWarning(std::string part);
    /// Lets such errors pass without asking for any.
    void tolerateError(std::string part);
    void tolerateWarning(std::string part);

    const std::vector<std::string>& log() const { return log_; }

private:
    struct Expectation {
        std::string part;
        bool met = false;
    };

    static bool meet(std::vector<Expectation>& expected, std::string_view message);
    void printLastLogLines() const;

    std::vector<Expectation> errors_;
    std::vector<Expectation> warnings_;
    std::vector<std::string> log_;
};

}  // namespace reef::test
