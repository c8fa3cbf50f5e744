/*
 * Keeps one value per path and type, read by the stored reader. A reload empties the values but
 * keeps their entries, which tell `readForgotten` what to read.
 */
#include "app/utils/pkg_mgr.h"

namespace reef {

const void* PkgMgr::add(std::string_view path, std::type_index type, Reader read) {
    if (const auto forms = modules_.find(path); forms != modules_.end()) {
        const auto known = forms->second.find(type);
        if (known != forms->second.end() && known->second.value) return known->second.value.get();
    }
    Value value = read(path);
    return (modules_[std::string(path)][type] = {read, std::move(value)}).value.get();
}

void PkgMgr::reload(std::string_view path) {
    if (const auto found = modules_.find(path); found != modules_.end()) forget(found->second);
    readForgotten();
}

void PkgMgr::reload() {
    for (auto& [path, forms] : modules_) forget(forms);
    readForgotten();
}

void PkgMgr::forget(Forms& forms) {
    // Moved, not destroyed, so references from `load` stay valid.
    for (auto& [type, form] : forms) replaced_.push_back(std::move(form.value));
}

void PkgMgr::readForgotten() {
    // A reader may add modules during this loop; inserting into a `std::map` leaves its iterators
    // valid.
    for (const auto& [path, forms] : modules_) {
        for (const auto& [type, form] : forms) add(path, type, form.read);
    }
}

}  // namespace reef
