#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/render/sprite_frame.h"

namespace reef {

/// The frames of all loaded sheets, by name. A frame that is removed lives on in the sprites that show it.
class SpriteFrameCache {
public:
    /// Adds the frames of a sheet, unless it is loaded. They are cut from `texture`, or without one from the image that
    /// the sheet names. A sheet that is missing or damaged is an error, and adds nothing.
    void loadSheet(std::string_view file, TexturePtr texture = nullptr);
    bool isLoaded(std::string_view file) const { return sheets_.contains(file); }
    /// Removes the sheet's frames; its texture stays in the texture cache.
    void removeSheet(std::string_view file);

    /// Adds a frame of no sheet, in place of any other of that name.
    void add(std::string name, SpriteFramePtr frame);
    /// The frame in its form for the language, if it has one. None, silently, when there is no such frame.
    SpriteFramePtr find(std::string_view name) const;

private:
    using Frames = std::map<std::string, SpriteFramePtr, std::less<>>;

    Frames frames_;
    std::map<std::string, Frames, std::less<>> sheets_;
};

SpriteFrameCache& spriteFrames();

}  // namespace reef
