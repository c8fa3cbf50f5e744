/*
 * Packs images into one atlas and writes the texts that tell where each lies: a property list for
 * sheets and BMFont text for fonts. The constructor optionally trims the images, finds the
 * smallest square that holds them, and pastes them in. Both writers rely on atlas frames having
 * the same order as the images passed in, and look up names, characters and cells by the same
 * index.
 */
#include "asset_builder/art/atlas.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>

#include "asset_builder/art/expander.h"

namespace reef::assets {

namespace {

/// Edge pixels are repeated around each frame, so that filtering never reaches a neighbour.
constexpr int BORDER = 1;
// The side doubles from here up to the largest, so it is always a power of two.
constexpr int SMALLEST_SHEET = 16;
constexpr int LARGEST_SHEET = 4096;

/// A soft shadow or glow is no part of a glyph's width.
constexpr std::uint32_t SOLID_INK = 96;

/// Leaves one transparent pixel around the ink, which keeps the edges of a turned sprite smooth.
Area trimmed(const Image& image) {
    const Area ink = image.inkAbove(0);
    // Clamped to the image: ink of width 4 at x 0 in an image 10 wide keeps x 0 to 5, with the
    // extra pixel on the right only.
    const int left = std::max(ink.x - 1, 0), top = std::max(ink.y - 1, 0);
    const int right = std::min(ink.x + ink.width + 1, image.width());
    const int bottom = std::min(ink.y + ink.height + 1, image.height());
    return {left, top, right - left, bottom - top};
}

bool packInto(int side, std::vector<stbrp_rect>& boxes) {
    stbrp_context context;
    // One node per pixel of width is what the packer needs to be sure of not running out of them.
    std::vector<stbrp_node> nodes(static_cast<std::size_t>(side));
    stbrp_init_target(&context, side, side, nodes.data(), side);
    // True only if every box found a place. The packer hands the boxes back in the order given,
    // which lets the constructor match them to frames by index. A failed try does no harm, as the
    // next one sets the positions anew.
    return stbrp_pack_rects(&context, boxes.data(), static_cast<int>(boxes.size())) != 0;
}

bool isDigit(char32_t character) {
    return character >= '0' && character <= '9';
}

}  // namespace

Atlas::Atlas(const std::vector<Image>& images, bool trim) {
    std::vector<stbrp_rect> boxes;
    for (const Image& each : images) {
        const Area kept = trim ? trimmed(each) : each.whole();
        frames.push_back({each.whole(), kept});
        // The border is counted on both sides, so a frame of 20 by 20 takes a box of 22 by 22.
        boxes.push_back({.w = kept.width + 2 * BORDER, .h = kept.height + 2 * BORDER});
    }
    int side = SMALLEST_SHEET;
    while (!boxes.empty() && !packInto(side, boxes)) {
        side *= 2;
        // Checked after doubling, so a side of 4096 is still tried and 8192 is refused.
        if (side > LARGEST_SHEET) fail("the frames do not fit into {0} x {0}", LARGEST_SHEET);
    }
    int height = 1;
    // Cuts off the unused rows below the lowest box. The width stays a power of two, but the
    // height need not be one. With no boxes it is 1.
    for (const auto& box : boxes) height = std::max(height, box.y + box.h);
    image = Image(side, height);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        // The position of the kept pixels themselves, inside the border. The written texts use it
        // unchanged.
        frames[i].x = boxes[i].x + BORDER;
        frames[i].y = boxes[i].y + BORDER;
        image.paste(images[i], frames[i].kept, frames[i].x, frames[i].y, BORDER);
    }
}

std::string frameListOf(const Atlas& atlas, const std::vector<std::string>& names, std::string_view imageName) {
    std::string list = fmt::format(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n"
        "<key>image</key><string>{}</string>\n<key>frames</key><dict>\n",
        escaped(imageName));
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The trim offsets and the source size let a reader put the trimmed frame back where it
        // lay in the whole image.
        const auto& [source, kept, x, y] = atlas.frames[i];
        const std::pair<const char*, int> fields[] = {{"x", x},
                                                      {"y", y},
                                                      {"width", kept.width},
                                                      {"height", kept.height},
                                                      {"trimLeft", kept.x},
                                                      {"trimTop", kept.y},
                                                      {"sourceWidth", source.width},
                                                      {"sourceHeight", source.height}};
        list += fmt::format("<key>{}</key><dict>", escaped(names[i]));
        for (const auto& [key, value] : fields) list += fmt::format("<key>{}</key><integer>{}</integer>", key, value);
        list += "</dict>\n";
    }
    return list + "</dict>\n</dict></plist>\n";
}

std::string fontTextOf(const Atlas& atlas, const Export& font, const std::vector<Image>& cells) {
    // Taken from the first cell, so the font must have at least one.
    const int lineHeight = cells[0].height();
    std::vector<Area> inks;
    int digitWidth = 0;
    // A pass of its own, because the widest digit must be known before any advance is written. All
    // digits share that width, which keeps changing numbers from jittering.
    for (std::size_t i = 0; i < cells.size(); ++i) {
        inks.push_back(cells[i].inkAbove(SOLID_INK));
        // A cell without solid ink gets a quarter of the line height: 10 for a height of 40.
        if (inks[i].width == 0) inks[i].width = lineHeight / 4;  // a space
        if (isDigit(font.characters[i])) digitWidth = std::max(digitWidth, inks[i].width);
    }
    std::string text = fmt::format(
        "info face=\"{0}\" size={1}\ncommon lineHeight={1} base={1} scaleW={2} scaleH={3} pages=1\n"
        "page id=0 file=\"{0}.png\"\nchars count={4}\n",
        Path(font.name).stem().string(), lineHeight, atlas.image.width(), atlas.image.height(), cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const auto& [source, kept, x, y] = atlas.frames[i];
        const int advance = (isDigit(font.characters[i]) ? digitWidth : inks[i].width) + font.spacing;
        // Centres the solid ink in its advance, allowing for the soft or clear pixels kept to its
        // left. With a digit width of 12, spacing 2, ink 8 wide at x 5 and kept pixels from x 3,
        // the advance is 14 and the offset 3 - 5 + 3 = 1. The ink then starts at 3 and ends at 11,
        // with 3 free on either side.
        const int offset = kept.x - inks[i].x + (advance - inks[i].width) / 2;
        text += fmt::format("char id={} x={} y={} width={} height={} xoffset={} yoffset={} xadvance={} page=0\n",
                            static_cast<unsigned>(font.characters[i]), x, y, kept.width, kept.height, offset, kept.y,
                            advance);
    }
    return text;
}

}  // namespace reef::assets
