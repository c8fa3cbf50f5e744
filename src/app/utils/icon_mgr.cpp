/*
 * Holds a texture reference for each icon path that loaded, and judges from the reference count
 * whether anything else still uses the icon. `get` fills the map, and both ways of removal share
 * the check in `freeIfUnused`.
 */
#include "app/utils/icon_mgr.h"

#include "app/models/catalogues.h"
#include "app/my_app.h"
#include "engine/render/texture_cache.h"

namespace reef {
namespace {

/// The texture cache, and this one.
constexpr long HOLDERS_OF_AN_UNUSED_ICON = 2;

bool freeIfUnused(const std::string& path, const TexturePtr& texture) {
    if (texture.use_count() > HOLDERS_OF_AN_UNUSED_ICON) return false;
    textures().remove(iconFile(path));
    return true;
}

}  // namespace

std::string IconMgr::get(const std::string& path) {
    std::string file = iconFile(path);
    if (!iconTb_.contains(path)) {
        // A failed load leaves no entry, so the next call for the same path tries again.
        if (TexturePtr texture = textures().load(file)) iconTb_.emplace(path, std::move(texture));
    }
    return file;
}

void IconMgr::remove(const std::string& path) {
    // The extracted node still holds its reference during the check, which keeps the count of two
    // right. The entry is gone even if the texture stays in use.
    if (const auto icon = iconTb_.extract(path)) freeIfUnused(path, icon.mapped());
}

void IconMgr::removeUnused() {
    std::erase_if(iconTb_, [](const auto& icon) { return freeIfUnused(icon.first, icon.second); });
}

IconMgr& iconMgr() {
    return app->lasting<IconMgr>();
}

}  // namespace reef
