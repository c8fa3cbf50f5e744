/*
 * Collects styles by name and looks them up. Two of one name are both kept, and only a lookup of
 * that name fails, naming both places.
 */
#include "engine/ui/layout/style_set.h"

#include "engine/base/error.h"

namespace reef {

void StyleSet::addFrom(const LayoutSource& root) {
    const auto sheets = wordsOf(root.value("sheets"));
    for (const auto& child : root.children) {
        if (child->tag != "style") continue;
        if (child->value("name").empty()) fail("{}: a style needs a name", child->where);
        // Each style takes along the sheets named on its file's root, since the root itself is not
        // kept.
        styles_.emplace(child->value("name"), Style{child, {sheets.begin(), sheets.end()}});
    }
}

const StyleSet::Style* StyleSet::find(std::string_view name) const {
    const auto [first, last] = styles_.equal_range(name);
    if (first == last) return nullptr;
    if (const auto second = std::next(first); second != last) {
        fail("{}: the style \"{}\" is also defined at {}", second->second.source->where, name,
             first->second.source->where);
    }
    return &first->second;
}

}  // namespace reef
