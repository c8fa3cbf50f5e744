#pragma once

#include <fmt/format.h>

#include <stdexcept>

namespace reef::assets {

/// A mistake in a source, or a file that cannot be read or written.
struct BuildError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A BuildError whose message already starts with a file and a line.
struct LocatedError : BuildError {
    using BuildError::BuildError;
};

template <typename... Args>
[[noreturn]] void fail(fmt::format_string<Args...> message, Args&&... args) {
    throw BuildError(fmt::format(message, std::forward<Args>(args)...));
}

}  // namespace reef::assets
