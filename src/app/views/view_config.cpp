/*
 * Gathers the view keys in one array and looks them up by name, one after another.
 */
#include "app/views/view_config.h"

#include <algorithm>

namespace reef {
namespace {

// Here the macro keeps only each row's key, which names a constant from the header.
constexpr ViewKey KEYS[] = {
#define VIEW_KEY(key, path, desc) key,
#include "app/views/view_keys.def"
#undef VIEW_KEY
};

}  // namespace

std::span<const ViewKey> ViewConfig::all() {
    return KEYS;
}

const ViewKey* ViewConfig::find(std::string_view name) {
    const ViewKey* found = std::ranges::find(KEYS, name, &ViewKey::name);
    return found != std::end(KEYS) ? found : nullptr;
}

}  // namespace reef
