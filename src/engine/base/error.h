#pragma once

#include <fmt/core.h>

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace reef {

/// A broken assumption, such as a missing widget, row or key. It remembers the calls that led to it.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message);

    /// One line for each call, innermost first, in the form that addr2line reads.
    std::string trace() const;

private:
    std::vector<void*> calls_;
};

/// Throws an Error. The message names the thing that is wrong.
template <class... Args>
[[noreturn]] void fail(fmt::format_string<Args...> message, Args&&... args) {
    throw Error(fmt::format(message, std::forward<Args>(args)...));
}

/// Hands the exception being handled to the error hook.
void reportCurrentException() noexcept;

/// Runs a callback. If it throws, it is abandoned, the error hook hears of it and the result is false.
template <class Callback>
bool guarded(Callback&& callback) noexcept {
    try {
        std::forward<Callback>(callback)();
        return true;
    } catch (...) {
        reportCurrentException();
        return false;
    }
}

}  // namespace reef
