#pragma once

#include <map>
#include <string>

#include "engine/render/texture.h"

namespace reef {

/// Keeps icon textures loaded while no widget shows them. Paths are relative to "icon/" and have no extension.
class IconMgr {
public:
    /// Loads and holds the icon, and gives its file name, also when it cannot be loaded.
    std::string get(const std::string& path);
    /// Lets go of the icon, which is freed unless a node shows it.
    void remove(const std::string& path);
    /// Frees every icon that no node shows.
    void removeUnused();

private:
    std::map<std::string, TexturePtr> iconTb_;
};

/// The application's one.
IconMgr& iconMgr();

}  // namespace reef
