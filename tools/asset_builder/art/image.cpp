/*
 * Converts pictures between SVG, PNG, JPEG and plain pixels, and measures, copies and blends them.
 * cairo and librsvg work directly on an Image's own memory through a Canvas, so what they draw
 * needs no copying back. Single pixels are reached by at(), which does not check its range.
 * Objects from the C libraries are held in Owned, and failures of decoding, rendering or encoding
 * end in fail().
 */
#include "asset_builder/art/image.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <memory>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "asset_builder/build_error.h"

namespace reef::assets {

namespace {

constexpr int JPEG_QUALITY = 93;

// Pairs a C object with the function that frees it. A null pointer is not passed to that function,
// so a failed creation can be held too.
template <typename T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Takes over the error. The message belongs to it, so it is freed only after fail() has used the
// text.
[[noreturn]] void failWith(GError* error) {
    const Owned<GError> owned(error, g_error_free);
    fail("{}", owned->message);
}

}  // namespace

/// Lends an image's pixels to cairo.
class Canvas {
public:
    // cairo asks for writable memory even when it only reads, hence the const_cast. Rows are
    // packed at 4 bytes a pixel. The image must outlive the canvas and keep its pixel buffer
    // meanwhile.
    explicit Canvas(const Image& image)
        : surface_(cairo_image_surface_create_for_data(
                       reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(image.pixels_.data())),
                       CAIRO_FORMAT_ARGB32, image.width(), image.height(), image.width() * 4),
                   cairo_surface_destroy),
          context_(cairo_create(surface_.get()), cairo_destroy) {}

    cairo_surface_t* surface() const { return surface_.get(); }
    cairo_t* context() const { return context_.get(); }

private:
    // Declared before the context that is made from it, and so destroyed after it.
    Owned<cairo_surface_t> surface_;
    Owned<cairo_t> context_;
};

// indexOf(0, height) is the number of pixels, 6 for 3 by 2. It uses width_, which must therefore
// stay declared before pixels_. The words start at zero, which is transparent.
Image::Image(int width, int height) : width_(width), height_(height), pixels_(indexOf(0, height)) {}

Image Image::fromSvg(std::string_view svg, int width, int height) {
    GError* error = nullptr;
    const Owned<RsvgHandle> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
        [](RsvgHandle* done) { g_object_unref(done); });
    if (!handle) failWith(error);
    Image image(width, height);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (!rsvg_handle_render_document(handle.get(), Canvas(image).context(), &viewport, &error)) failWith(error);
    return image;
}

Image Image::fromPng(std::string_view png) {
    // The view itself is the reading position: each call copies from its front and shortens it.
    // Asking for more than is left is an error, which is how a cut-off file shows.
    const auto read = [](void* closure, unsigned char* data, unsigned length) {
        auto& rest = *static_cast<std::string_view*>(closure);
        if (rest.size() < length) return CAIRO_STATUS_READ_ERROR;
        rest.remove_prefix(rest.copy(reinterpret_cast<char*>(data), length));
        return CAIRO_STATUS_SUCCESS;
    };
    const Owned<cairo_surface_t> decoded(cairo_image_surface_create_from_png_stream(read, &png), cairo_surface_destroy);
    // On failure cairo returns a surface that carries an error status, not a null pointer.
    if (cairo_surface_status(decoded.get()) != CAIRO_STATUS_SUCCESS) fail("a cached image is damaged");
    Image image(cairo_image_surface_get_width(decoded.get()), cairo_image_surface_get_height(decoded.get()));
    const Canvas canvas(image);
    // Painting onto a fresh image gives the pixels our own format and row length, whatever the
    // decoder chose.
    cairo_set_source_surface(canvas.context(), decoded.get(), 0, 0);
    cairo_paint(canvas.context());
    return image;
}

Area Image::inkAbove(std::uint32_t alpha) const {
    // right and bottom lie one past the last pixel, so a lone pixel at (5, 3) gives {5, 3, 1, 1}.
    // right stays 0 if nothing is found. With an alpha of 255 nothing can be.
    int left = width_, top = height_, right = 0, bottom = 0;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (at(x, y) >> 24 <= alpha) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    return right == 0 ? Area{} : Area{left, top, right - left, bottom - top};
}

// Overwrites without blending. Clamping makes the border: in an area 4 wide, column -1 reads
// column 0 and column 4 reads column 3. The target needs room for the border on all sides, and an
// area with a border must not be empty.
void Image::paste(const Image& source, Area area, int x, int y, int border) {
    for (int row = -border; row < area.height + border; ++row) {
        for (int column = -border; column < area.width + border; ++column) {
            at(x + column, y + row) =
                source.at(area.x + std::clamp(column, 0, area.width - 1), area.y + std::clamp(row, 0, area.height - 1));
        }
    }
}

void Image::draw(const Image& source, int x, int y, double zoom) {
    const Canvas from(source), to(*this);
    // Moving before scaling keeps x and y in this image's own pixels: with x = 10 and zoom 2,
    // source column 3 starts at 10 + 3 * 2 = 16.
    cairo_translate(to.context(), x, y);
    cairo_scale(to.context(), zoom, zoom);
    cairo_set_source_surface(to.context(), from.surface(), 0, 0);
    // The filter belongs to the current source, so it is set after that. Shrinking keeps cairo's
    // default filter.
    if (zoom >= 1) cairo_pattern_set_filter(cairo_get_source(to.context()), CAIRO_FILTER_NEAREST);
    cairo_paint(to.context());
}

std::string Image::toPng() const {
    const auto write = [](void* closure, const unsigned char* data, unsigned length) {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    std::string png;
    const cairo_status_t status = cairo_surface_write_to_png_stream(Canvas(*this).surface(), write, &png);
    if (status != CAIRO_STATUS_SUCCESS) fail("{}", cairo_status_to_string(status));
    return png;
}

// Alpha is dropped. As the colours are premultiplied, the result looks as if laid over black. The
// shifts give red, green, blue: 0xFF3366CC becomes 33, 66, CC.
std::string Image::toJpeg() const {
    std::vector<unsigned char> rgb;
    for (const std::uint32_t pixel : pixels_) {
        for (const int shift : {16, 8, 0}) rgb.push_back(static_cast<unsigned char>(pixel >> shift));
    }
    const auto write = [](void* closure, void* data, int length) {
        static_cast<std::string*>(closure)->append(static_cast<const char*>(data), static_cast<std::size_t>(length));
    };
    std::string jpeg;
    if (!stbi_write_jpg_to_func(write, &jpeg, width_, height_, 3, rgb.data(), JPEG_QUALITY)) fail("cannot make a JPEG");
    return jpeg;
}

}  // namespace reef::assets
