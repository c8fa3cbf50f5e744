/*
 * Keeps one table from view path to factory function: registrations fill it through `add`, and
 * `create` looks a path up and runs what it finds there.
 */
#include "app/views/view_registry.h"

#include <algorithm>
#include <map>

namespace reef {
namespace {

// A local static is built on first use, so registrations in other files can run in whatever order
// their statics are initialised. The keys only view their text, so a path must outlive the table.
std::map<std::string_view, ViewRegistry::Factory>& factories() {
    static std::map<std::string_view, ViewRegistry::Factory> byPath;
    return byPath;
}

}  // namespace

void ViewRegistry::add(std::string_view path, Factory factory) {
    if (!factories().emplace(path, factory).second) fail("two views are registered as {}", path);
}

bool ViewRegistry::has(std::string_view path) {
    return factories().contains(path);
}

Ref<ViewBase> ViewRegistry::create(std::string_view path, const std::any& params) {
    if (const auto found = factories().find(path); found != factories().end()) return found->second(path, params);
    const auto keys = ViewConfig::all();
    const auto key = std::ranges::find(keys, path, &ViewKey::path);
    if (key == keys.end()) fail("there is no view module app.views.{}", path);
    fail("there is no view module app.views.{} for {}", path, key->name);
}

}  // namespace reef
