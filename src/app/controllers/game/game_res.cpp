/*
 * Fills one loader with the images, sprite sheets and sounds named in a config table, and reports
 * once when all are done. Call loadRes first, because load only stores the callback and starts the
 * queue. Background textures are kept in a member, while sheets are registered with the sprite
 * frame cache as their images arrive.
 */
#include "app/controllers/game/game_res.h"

#include "app/my_app.h"
#include "app/utils/res_path.h"
#include "app/utils/table.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/system/device.h"

namespace reef {
namespace {

constexpr const char* ANIMATION_FOLDER = "anim/";

/// A list that the table lacks is empty.
Json listOf(std::string_view name, std::string_view column) {
    const Json* row = _CONFIG("game_res_list").find(name);
    return row != nullptr ? (*row)[column] : Json();
}

// Null when the loaded data is something other than a texture, so callers must allow for that.
TexturePtr textureOf(const LoadData& data) {
    const auto* texture = std::get_if<TexturePtr>(&data);
    return texture != nullptr ? *texture : nullptr;
}

}  // namespace

// The listener captures `this`, so the object must stay at the address where it was built.
GameRes::GameRes() : loader_(app->taskSch(), app->animationCache()) {
    loader_.events().addEventListener(Loader::EVENT_COMPLETE, [this] {
        // The member is emptied before the callback runs, so the callback may call load again
        // without its new callback being wiped, and a second event does not repeat the old one.
        if (completed_) std::exchange(completed_, {})();
    });
}

void GameRes::loadRes() {
    const bool usesEtc = device().textureCompression() == "ETC";
    const bool isAndroid = device().platform() == Platform::Android;
    addImages();
    addSheets("ui", "");
    // ETC support is asked before the platform: an Android device with it gets fish_etc, one
    // without it fish_android, and all others fish.
    addSheets(usesEtc ? "fish_etc" : isAndroid ? "fish_android" : "fish", ANIMATION_FOLDER);
    addSheets(usesEtc ? "effect_etc" : "effect", ANIMATION_FOLDER);
    addSounds();
}

void GameRes::load(std::function<void()> completed) {
    completed_ = std::move(completed);
    loader_.start();
}

void GameRes::addImages() {
    const auto keep = [this](const std::string&, const LoadData& data) {
        textures_.push_back(textureOf(data));
        return false;
    };
    std::vector<LoadItem> items;
    for (const Json& path : listOf("bg", "paths")) items.push_back({LoadType::IMAGE, path.asString(), keep});
    loader_.addItems(std::move(items));
}

void GameRes::addSheets(std::string_view list, const std::string& folder) {
    std::vector<LoadItem> items;
    for (const Json& sheet : listOf(list, "sheets")) {
        // Frames can be registered only once their image is there, so the path of the frame file
        // travels in the callback.
        const auto addFrames = [file = folder + sheet["plistPath"].asString()](const std::string&,
                                                                               const LoadData& data) {
            // An image that gave no texture is skipped, and its frames stay unregistered.
            if (const TexturePtr texture = textureOf(data)) spriteFrames().loadSheet(file, texture);
            return false;
        };
        items.push_back({LoadType::IMAGE, folder + sheet["imgPath"].asString(), addFrames});
    }
    loader_.addItems(std::move(items));
}

void GameRes::addSounds() {
    std::vector<LoadItem> items;
    for (const Json& name : listOf("sound", "sounds"))
        items.push_back({LoadType::SOUND, resPath.getSound(name.asString())});
    loader_.addItems(std::move(items));
}

}  // namespace reef
