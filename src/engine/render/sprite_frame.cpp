/*
 * Makes pictures out of textures and finds them by name. `findImage` tries the loaded sheets
 * before it loads a file, and `hasImage` asks in the same order without calling `load`.
 */
#include "engine/render/sprite_frame.h"

#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"
#include "engine/system/files.h"

namespace reef {
namespace {

std::string_view withoutMark(std::string_view name) {
    return name.starts_with('#') ? name.substr(1) : name;
}

}  // namespace

SpriteFramePtr frameOf(TexturePtr texture, const Rect& area) {
    const Size sheet = texture->sizeInPoints();
    // An area from 16, 32 wide, on a sheet 64 wide runs from 0.25 to 0.75. The texture must not be
    // null.
    const UvRect uv{area.x / sheet.width, area.y / sheet.height, (area.x + area.width) / sheet.width,
                    (area.y + area.height) / sheet.height};
    const Size size{area.width, area.height};
    return std::make_shared<SpriteFrame>(SpriteFrame{std::move(texture), uv, rectOf(size), size});
}

SpriteFramePtr frameOf(TexturePtr texture) {
    if (!texture) return nullptr;
    // Measured first, because the move on the next line empties `texture`.
    const Rect whole = rectOf(texture->sizeInPoints());
    return frameOf(std::move(texture), whole);
}

SpriteFramePtr findImage(std::string_view name) {
    if (name.empty()) return nullptr;
    if (auto frame = spriteFrames().find(withoutMark(name))) return frame;
    return frameOf(textures().load(withoutMark(name)));
}

bool hasImage(std::string_view name) {
    name = withoutMark(name);
    return !name.empty() && (spriteFrames().find(name) || textures().find(name) || files().exists(name));
}

}  // namespace reef
