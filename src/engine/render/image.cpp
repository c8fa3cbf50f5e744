/*
 * Reads PNG and JPEG files into premultiplied pixels and writes pixels out as PNG. Sizes are first
 * taken from the raw header, so that `peekSize` needs no decoder and `decode` can turn away an
 * impossible size before a decoder sets aside memory for it. `decode` then picks the loader by the
 * leading bytes, checks a PNG's chunks, checks the decoded size again and converts whatever layout
 * came out to RGBA.
 */
#include "engine/render/image.h"

#include <SDL_image.h>

#include <algorithm>
#include <limits>
#include <memory>

namespace reef {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1a\n";
constexpr std::string_view PNG_END = "IEND\xae\x42\x60\x82";
constexpr std::string_view JPEG_START = "\xff\xd8";
constexpr std::string_view JPEG_END = "\xff\xd9";

int bigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    // The cast keeps a byte above 0x7f from being sign-extended. The bytes 00 00 02 00 give 512,
    // and values beyond int are capped at its maximum instead of turning negative.
    for (const char byte : bytes) value = value << 8 | static_cast<std::uint8_t>(byte);
    return static_cast<int>(std::min<std::uint32_t>(value, std::numeric_limits<int>::max()));
}

std::optional<PixelSize> pngSize(std::string_view bytes) {
    constexpr std::size_t WIDTH_AT = 16, HEIGHT_AT = 20, HEADER_END = 24;
    // Requiring the end chunk as the last bytes means that a file cut short has no size here. The
    // width follows the 8-byte signature and the first chunk's length and type, hence offset 16.
    if (bytes.size() < HEADER_END || !bytes.starts_with(PNG_SIGNATURE) || !bytes.ends_with(PNG_END)) return {};
    return PixelSize{bigEndian(bytes.substr(WIDTH_AT, 4)), bigEndian(bytes.substr(HEIGHT_AT, 4))};
}

std::optional<PixelSize> jpegSize(std::string_view bytes) {
    constexpr int FIRST_FRAME_MARKER = 0xffc0, LAST_FRAME_MARKER = 0xffc2;
    constexpr std::size_t HEIGHT_AT = 5, WIDTH_AT = 7, FRAME_HEADER_END = 9;
    if (!bytes.starts_with(JPEG_START) || !bytes.ends_with(JPEG_END)) return {};
    for (std::size_t at = JPEG_START.size(); at + FRAME_HEADER_END <= bytes.size();) {
        const int marker = bigEndian(bytes.substr(at, 2));
        if (marker >= FIRST_FRAME_MARKER && marker <= LAST_FRAME_MARKER) {
            return PixelSize{bigEndian(bytes.substr(at + WIDTH_AT, 2)), bigEndian(bytes.substr(at + HEIGHT_AT, 2))};
        }
        // A segment's length counts its own two bytes but not the marker's two: one at 2 with
        // length 16 leads to 20. Even a length of zero moves on by two, so the loop ends.
        at += 2 + static_cast<std::size_t>(bigEndian(bytes.substr(at + 2, 2)));
    }
    return {};
}

/// Whether every chunk of a PNG file lies within it, up to its end chunk. The decoder trusts the chunks' lengths, and
/// one that runs past the end keeps it reading for minutes.
bool chunksFit(std::string_view bytes) {
    constexpr std::size_t LENGTH_AND_TYPE = 8, CHECKSUM = 4;
    for (std::size_t at = PNG_SIGNATURE.size(); at + LENGTH_AND_TYPE + CHECKSUM <= bytes.size();) {
        const auto length = static_cast<std::size_t>(bigEndian(bytes.substr(at, 4)));
        const std::string_view type = bytes.substr(at + 4, 4);
        // A first chunk at 8 with 13 bytes of data ends at 8 + 8 + 13 + 4 = 33. The bounds are
        // tested before the type, so the end chunk must fit as well.
        at += LENGTH_AND_TYPE + length + CHECKSUM;
        if (at > bytes.size()) return false;
        if (type == "IEND") return true;
    }
    return false;
}

bool isSound(PixelSize size) {
    return std::min(size.width, size.height) > 0 && std::max(size.width, size.height) <= Image::MAX_SIDE;
}

std::optional<PixelSize> claimedSize(std::string_view bytes) {
    const auto size = pngSize(bytes);
    return size ? size : jpegSize(bytes);
}

}  // namespace

// The product is taken in int. Sides up to MAX_SIDE give at most 67108864, well within it.
Image::Image(PixelSize size, Pixel fill)
    : size_(size), pixels_(static_cast<std::size_t>(size.width * size.height), fill) {}

std::optional<PixelSize> Image::peekSize(std::string_view bytes) {
    const auto size = claimedSize(bytes);
    return size && isSound(*size) ? size : std::nullopt;
}

std::optional<Image> Image::decode(std::string_view bytes) {
    // The decoders' own start-up is not safe to race.
    [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);

    // A file whose size cannot be read here is not refused yet; the decoded size is checked below.
    if (const auto size = claimedSize(bytes); size && !isSound(*size)) return {};
    // Only the two kinds that the game ships and downloads: the decoders of every other kind (vector drawings, bitmaps,
    // and so on) would otherwise read whatever a download holds.
    const auto load = bytes.starts_with(PNG_SIGNATURE) ? IMG_LoadPNG_RW
                      : bytes.starts_with(JPEG_START)  ? IMG_LoadJPG_RW
                                                       : nullptr;
    if (load == nullptr || bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return {};
    if (load == IMG_LoadPNG_RW && !chunksFit(bytes)) return {};
    SDL_RWops* const stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const Surface decoded(stream != nullptr ? load(stream) : nullptr, SDL_FreeSurface);
    // The loader does not close the stream. The decoded surface holds its own pixels, so the
    // stream can go now.
    if (stream != nullptr) SDL_RWclose(stream);
    if (!decoded || !isSound({decoded->w, decoded->h})) return {};
    const Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return {};

    Image image({rgba->w, rgba->h});
    // RGBA32 means the bytes r, g, b, a on any machine, which is Pixel's layout. Reading the rows
    // as one run needs a pitch of exactly four bytes per pixel.
    const auto* source = static_cast<const Pixel*>(rgba->pixels);
    std::transform(source, source + image.pixels_.size(), image.pixels_.begin(), [](Pixel p) {
        // Red 200 at alpha 128 becomes (200 * 128 + 127) / 255 = 100.
        return Pixel{scaleChannel(p.r, p.a), scaleChannel(p.g, p.a), scaleChannel(p.b, p.a), p.a};
    });
    return image;
}

bool Image::savePng(const std::string& path) const {
    // SDL wants a pointer it may write through, hence the copy. The surface only borrows this
    // memory, so the vector is declared first and outlives it.
    std::vector<Pixel> pixels = pixels_;
    const int pitch = size_.width * static_cast<int>(sizeof(Pixel));
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), size_.width, size_.height, 32, pitch, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace reef
