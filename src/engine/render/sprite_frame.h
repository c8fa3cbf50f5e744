#pragma once

#include <memory>
#include <string_view>

#include "engine/render/quad.h"
#include "engine/render/texture.h"

namespace reef {

/// A picture as the game knows it: a part of a texture, with a size in points. A sheet stores only the part that is
/// not transparent.
struct SpriteFrame {
    TexturePtr texture;
    /// Where the stored part lies in the texture.
    UvRect uv;
    /// Where the stored part lies in the picture, in points from its bottom left corner.
    Rect content;
    /// The whole picture, transparent margins included.
    Size size;

    /// The texture coordinates of a point of the content.
    Vec2 uvAt(Vec2 point) const {
        return {uv.left + (uv.right - uv.left) * (point.x - content.x) / content.width,
                uv.bottom + (uv.top - uv.bottom) * (point.y - content.y) / content.height};
    }
};

using SpriteFramePtr = std::shared_ptr<const SpriteFrame>;

/// The pixels of `area`, counted from the texture's top left corner, as a picture of one point a pixel.
SpriteFramePtr frameOf(TexturePtr texture, const Rect& area);
/// A whole texture as a picture; none for none.
SpriteFramePtr frameOf(TexturePtr texture);

/// The picture of that name: a frame of a loaded sheet, else an image file. A leading '#' is ignored. An empty name
/// gives none; so does a missing picture, with a warning.
SpriteFramePtr findImage(std::string_view name);
/// Whether `findImage` has a frame or a file for the name.
bool hasImage(std::string_view name);

}  // namespace reef
