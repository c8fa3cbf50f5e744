/*
 * Keeps the frames of all loaded sheets in one table by name and, beside it, the frames that each
 * sheet brought. `loadSheet` reads all of a sheet's frames before it adds the first, so a bad
 * entry leaves the table as it was. `removeSheet` goes by the sheet's own list.
 */
#include "engine/render/sprite_frame_cache.h"

#include "engine/render/property_list.h"
#include "engine/render/texture_cache.h"
#include "engine/system/files.h"

namespace reef {
namespace {

SpriteFramePtr readFrame(const Property& entry, const TexturePtr& texture) {
    const Rect area{entry["x"].number(), entry["y"].number(), entry["width"].number(), entry["height"].number()};
    const Size sheet = texture->sizeInPoints();
    if (area.x < 0 || area.y < 0 || area.width < 0 || area.height < 0 || area.x + area.width > sheet.width ||
        area.y + area.height > sheet.height) {
        entry.reject(entry.key() + " lies outside " + texture->name());
    }
    SpriteFrame frame = *frameOf(texture, area);
    // A frame without a source size was not trimmed, so the stored size is the whole.
    frame.size = {entry.number("sourceWidth", area.width), entry.number("sourceHeight", area.height)};
    if (frame.size.width < area.width || frame.size.height < area.height) {
        entry.reject(entry.key() + " is larger than its source");
    }
    frame.content.x = entry.number("trimLeft", 0);
    // The trim counts from the top but `content` from the bottom: a source 100 high, trimmed by
    // 10, with 60 stored, puts it at 30.
    frame.content.y = frame.size.height - entry.number("trimTop", 0) - area.height;
    return std::make_shared<SpriteFrame>(std::move(frame));
}

}  // namespace

void SpriteFrameCache::loadSheet(std::string_view file, TexturePtr texture) {
    // A sheet that is already loaded keeps its frames, and the `texture` passed is ignored.
    if (isLoaded(file)) return;
    const Property sheet = Property::load(file);
    if (!texture) texture = textures().load(folderOf(file) + sheet["image"].text());
    if (!texture) sheet["image"].reject("the sheet's image cannot be loaded");

    Frames frames;
    for (const Property& entry : sheet["frames"].entries()) frames[entry.key()] = readFrame(entry, texture);
    for (const auto& [name, frame] : frames) add(name, frame);
    sheets_.emplace(file, std::move(frames));
}

void SpriteFrameCache::removeSheet(std::string_view file) {
    const auto sheet = sheets_.find(file);
    if (sheet == sheets_.end()) return;
    for (const auto& [name, frame] : sheet->second) {
        // A later sheet may have taken the name over.
        const auto current = frames_.find(name);
        // Compares the frame itself, not just the name. A frame that was replaced by a later sheet
        // does not come back when that sheet goes.
        if (current != frames_.end() && current->second == frame) frames_.erase(current);
    }
    sheets_.erase(sheet);
}

void SpriteFrameCache::add(std::string name, SpriteFramePtr frame) {
    frames_[std::move(name)] = std::move(frame);
}

SpriteFramePtr SpriteFrameCache::find(std::string_view name) const {
    const std::string& variant = files().variantPrefix();
    // The variant's name is tried first, and the plain name serves when there is no such frame.
    auto frame = variant.empty() ? frames_.end() : frames_.find(variant + std::string(name));
    if (frame == frames_.end()) frame = frames_.find(name);
    return frame == frames_.end() ? nullptr : frame->second;
}

}  // namespace reef
