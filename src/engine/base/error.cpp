/*
 * Records raw return addresses when an Error is built and leaves the costlier lookup of their
 * names to trace.
 */
#include "engine/base/error.h"

#include <execinfo.h>

#include <cstdlib>
#include <memory>

#include "engine/base/log.h"

namespace reef {
namespace {

constexpr int MAX_TRACED_CALLS = 24;

}  // namespace

Error::Error(const std::string& message) : std::runtime_error(message), calls_(MAX_TRACED_CALLS) {
    // backtrace returns how many slots it filled, so the resize drops the unused ones.
    calls_.resize(backtrace(calls_.data(), MAX_TRACED_CALLS));
}

std::string Error::trace() const {
    // The lines share one malloc block, freed as a whole; if it is null, the text stays empty.
    const std::unique_ptr<char*[], decltype(&std::free)> lines(
        backtrace_symbols(calls_.data(), static_cast<int>(calls_.size())), &std::free);
    std::string text;
    // The first call is the constructor's own.
    for (std::size_t i = 1; lines && i < calls_.size(); ++i) text += fmt::format("  {}\n", lines[i]);
    return text;
}

void reportCurrentException() noexcept {
    try {
        // Throws the current exception again to sort it by type; outside a handler this would
        // terminate the program.
        throw;
    } catch (const Error& error) {
        reportError(error.what(), error.trace());
    } catch (const std::exception& error) {
        reportError(error.what(), {});
    } catch (...) {
        reportError("an exception of unknown type", {});
    }
}

}  // namespace reef
