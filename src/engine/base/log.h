#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace reef {

/// Where log lines, warnings and errors go. Without a running engine they go to the console.
struct Diagnostics {
    /// False makes every log call do nothing.
    bool logging = true;
    /// Takes the place of the console.
    std::function<void(std::string_view line)> sink;
    /// Hears every warning, whether or not logging is on.
    std::function<void(std::string_view message)> warningObserver;
    /// Hears every error before the hook does, so a test can watch whichever hook the application installs.
    std::function<void(std::string_view message, std::string_view trace)> errorObserver;
    /// Gets every error that no caller caught. Without a hook the error is logged.
    std::function<void(std::string_view message, std::string_view trace)> errorHook;
};

Diagnostics& diagnostics();

bool isLogging();
void writeLog(std::string_view line);
void writeWarning(std::string_view message);
void reportError(std::string_view message, std::string_view trace) noexcept;

template <class... Args>
void logInfo(fmt::format_string<Args...> message, Args&&... args) {
    if (isLogging()) writeLog(fmt::format(message, std::forward<Args>(args)...));
}

/// For what never happens in a sound build but need not stop the caller, such as a missing image.
template <class... Args>
void warn(fmt::format_string<Args...> message, Args&&... args) {
    writeWarning(fmt::format(message, std::forward<Args>(args)...));
}

}  // namespace reef
