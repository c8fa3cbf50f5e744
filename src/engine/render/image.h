#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace reef {

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

/// One pixel or vertex colour whose red, green and blue are already multiplied by its alpha.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

/// `value` times `share`, where 255 stands for one.
constexpr std::uint8_t scaleChannel(std::uint8_t value, std::uint8_t share) {
    return static_cast<std::uint8_t>((value * share + 127) / 255);
}

/// A picture in memory, row by row from the top.
class Image {
public:
    /// The longest side that a file may claim; more is taken for damage.
    static constexpr int MAX_SIDE = 8192;

    Image() = default;
    explicit Image(PixelSize size, Pixel fill = {});

    /// Decodes a PNG or JPEG file by content, whatever it was called; a file of any other kind gives nothing. Safe on
    /// any thread.
    static std::optional<Image> decode(std::string_view bytes);
    /// The size in the header of a complete PNG or JPEG file, read without decoding it.
    static std::optional<PixelSize> peekSize(std::string_view bytes);

    PixelSize size() const { return size_; }
    bool empty() const { return pixels_.empty(); }
    Pixel& at(int x, int y) { return pixels_[index(x, y)]; }
    const Pixel& at(int x, int y) const { return pixels_[index(x, y)]; }

    /// Writes the channels as they are, which is exact for an opaque picture. False when the file cannot be written.
    bool savePng(const std::string& path) const;

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * size_.width + x; }

    PixelSize size_;
    std::vector<Pixel> pixels_;
};

}  // namespace reef
