#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "utils/loader.h"

namespace reef {

/// The opening arguments of GAME_LOADING_VIEW.
struct GameLoadingParams {
    Loader* loader = nullptr;
};

/// Loads the battle's sheets, its tide image and its sounds ahead of the first room, and keeps them loaded.
class GameRes {
public:
    GameRes();

    Loader& getLoader() { return loader_; }
    /// Queues everything that `game_res_list` names for this platform.
    void loadRes();
    /// Loading starts on the next frame.
    void load(std::function<void()> completed);

private:
    void addImages();
    void addSheets(std::string_view list, const std::string& folder);
    void addSounds();

    Loader loader_;
    /// Held, so that freeing the unused textures spares them.
    std::vector<std::shared_ptr<Texture>> textures_;
    std::function<void()> completed_;
};

}  // namespace reef
