#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/geometry.h"

namespace reef {

class Renderer;
struct Brush;
struct SpriteFrame;

/// The part of a nine-slice picture that stretches, from the picture's top left corner; the middle third when empty.
/// Without one the whole picture stretches.
using Slice = std::optional<Rect>;

/// One picture of a widget, by name. An empty name, like a missing picture, draws nothing.
class Skin {
public:
    Skin() = default;
    explicit Skin(std::string_view image, Slice slice = {});

    const std::string& name() const { return name_; }
    const Slice& slice() const { return slice_; }
    bool isEmpty() const { return frame_ == nullptr; }
    /// The picture's own size.
    Size size() const;

    void draw(Renderer& renderer, const Brush& brush, const Rect& area) const;
    /// Draws only `part`, in fractions of the area, without squeezing the picture.
    void drawPart(Renderer& renderer, const Brush& brush, const Rect& area, const Rect& part) const;

private:
    std::string name_;
    std::shared_ptr<const SpriteFrame> frame_;
    Slice slice_;
};

}  // namespace reef
