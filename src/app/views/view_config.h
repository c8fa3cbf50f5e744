#pragma once

#include <span>
#include <string_view>

namespace reef {

/// One row of `ViewConfig`. It reads as its name wherever a view is asked for by key.
struct ViewKey {
    std::string_view name;
    /// The module under which the view registers itself.
    std::string_view path;
    std::string_view desc;

    constexpr operator std::string_view() const { return name; }
};

#define VIEW_KEY(key, path, desc) inline constexpr ViewKey key{#key, path, desc};
#include "app/views/view_keys.def"
#undef VIEW_KEY

/// The table of all view keys.
struct ViewConfig {
    static std::span<const ViewKey> all();
    /// Null for a name that is no view key.
    static const ViewKey* find(std::string_view name);
};

}  // namespace reef
