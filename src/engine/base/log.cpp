/*
 * Routes log lines, warnings and errors to the handlers in Diagnostics, or to stderr. Every path
 * asks Engine::exists first, because diagnostics() throws without an engine.
 */
#include "engine/base/log.h"

#include <cstdio>

#include "engine/engine.h"

namespace reef {
namespace {

void print(std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
}

}  // namespace

bool isLogging() {
    return !Engine::exists() || diagnostics().logging;
}

void writeLog(std::string_view line) {
    if (!isLogging()) return;
    if (Engine::exists() && diagnostics().sink) return diagnostics().sink(line);
    print(line);
}

void writeWarning(std::string_view message) {
    // The observer comes first, since logInfo may drop the message.
    if (Engine::exists() && diagnostics().warningObserver) diagnostics().warningObserver(message);
    logInfo("warning: {}", message);
}

// Must not throw, as it runs while another exception is being handled. An observer that throws
// also ends in the catch block, and the hook is then not called.
void reportError(std::string_view message, std::string_view trace) noexcept {
    try {
        if (Engine::exists()) {
            if (diagnostics().errorObserver) diagnostics().errorObserver(message, trace);
            if (diagnostics().errorHook) return diagnostics().errorHook(message, trace);
        }
        logInfo("error: {}\n{}", message, trace);
    } catch (...) {
        // The hook itself failed; the console is all that is left.
        print(message);
    }
}

}  // namespace reef
