#pragma once

#include <span>
#include <string_view>

namespace reef::fuzz {

/// A reader of untrusted bytes, with the checks that must hold whatever the bytes are. A broken check throws.
struct Target {
    /// Also the folder below fuzz/inputs/ that holds its seeds, and every input that once found a fault.
    std::string_view name;
    void (*run)(std::string_view input);
};

std::span<const Target> targets();

}  // namespace reef::fuzz
