#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace reef::assets {

/// A rectangle of pixels, from the top left.
struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Pixels in cairo's form: ARGB words with premultiplied alpha. A new image is transparent.
class Image {
public:
    Image() = default;
    Image(int width, int height);

    /// Renders an SVG document stretched to the size.
    static Image fromSvg(std::string_view svg, int width, int height);
    static Image fromPng(std::string_view png);

    int width() const { return width_; }
    int height() const { return height_; }
    Area whole() const { return {0, 0, width_, height_}; }
    std::uint32_t& at(int x, int y) { return pixels_[indexOf(x, y)]; }
    std::uint32_t at(int x, int y) const { return pixels_[indexOf(x, y)]; }

    /// The smallest area around all pixels of more than this alpha; an empty one when there are none.
    Area inkAbove(std::uint32_t alpha) const;

    /// Copies an area of another image to (x, y), and repeats its outermost pixels `border` times around it.
    void paste(const Image& source, Area area, int x, int y, int border = 0);

    /// Blends another image over this one, magnified without smoothing.
    void draw(const Image& source, int x, int y, double zoom);

    std::string toPng() const;
    std::string toJpeg() const;

private:
    std::size_t indexOf(int x, int y) const { return static_cast<std::size_t>(y * width_ + x); }

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;

    friend class Canvas;
};

}  // namespace reef::assets
