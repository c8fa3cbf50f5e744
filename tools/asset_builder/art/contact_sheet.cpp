/*
 * Lays out the images exported by some chosen files on one captioned sheet and writes it as PNG.
 * It collects the exports whose names match, draws them in parallel, and places them in rows from
 * left to right. The backgrounds and captions are gathered as SVG during the layout and rendered
 * once the total size is known, and the images are drawn over them last.
 */
#include "asset_builder/art/contact_sheet.h"

#include <algorithm>

#include "asset_builder/art/expander.h"
#include "asset_builder/art/exports.h"
#include "asset_builder/parallel.h"

namespace reef::assets {

namespace {

constexpr int SHEET_WIDTH = 1500;
constexpr int GAP = 8;
constexpr int CAPTION_HEIGHT = 14;
constexpr int CAPTION_LETTER_WIDTH = 6;

/// The folder called "art" that a file lies beneath.
Path artFolderOf(const Path& file) {
    // Made absolute first, so that the walk upwards also works for a relative path.
    Path folder = std::filesystem::absolute(file).lexically_normal().parent_path();
    while (folder.filename() != "art" && folder.has_relative_path()) folder = folder.parent_path();
    // No relative part means that the walk reached the root without finding the folder; the file's
    // own folder then serves.
    return folder.has_relative_path() ? folder : file.parent_path();
}

std::vector<Export> chosenExports(const ContactSheetOptions& options) {
    // The first file decides the library for all of them, so there must be at least one.
    const Library library(artFolderOf(options.files[0]));
    std::vector<Export> chosen;
    for (const Path& file : options.files) {
        for (Export& each : exportsOf(library.open(file), library)) {
            // An empty filter is found in every name and so keeps all exports.
            if (each.name.find(options.only) != each.name.npos) chosen.push_back(std::move(each));
        }
    }
    if (chosen.empty()) fail("there is no image to show");
    return chosen;
}

}  // namespace

void writeContactSheet(const ContactSheetOptions& options, const Cache& cache) {
    const auto exports = chosenExports(options);
    std::vector<Image> images(exports.size());
    inParallel(exports.size(), [&](std::size_t i) { images[i] = exports[i].image(cache); });

    std::vector<Area> places;
    std::string backdrop;
    int x = GAP, y = GAP, width = 0, height = 0;
    for (std::size_t i = 0; i < images.size(); ++i) {
        const std::string caption = Path(exports[i].name).stem().string();
        const int imageWidth = static_cast<int>(images[i].width() * options.zoom);
        // A long caption widens its column beyond the image, by an estimate of 6 for each byte of
        // the name.
        const int columnWidth = std::max(imageWidth, static_cast<int>(caption.size()) * CAPTION_LETTER_WIDTH);
        // The first test keeps an item wider than the sheet from wrapping forever onto a new row:
        // it stays alone on its own. After an image 1400 wide, x is 1416, so a column of 100 would
        // reach 1516 and wraps.
        if (x > GAP && x + columnWidth > SHEET_WIDTH) {
            x = GAP;
            // The height so far already includes the caption and gap of the tallest item, so the
            // new row starts clear of it.
            y = height;
        }
        // The reference is used only until the next item is added, which may move the vector's
        // contents.
        const Area& place =
            places.emplace_back(Area{x, y, imageWidth, static_cast<int>(images[i].height() * options.zoom)});
        backdrop += fmt::format(
            R"(<rect x="{0}" y="{1}" width="{2}" height="{3}" fill="#11619c"/><text x="{0}" y="{4}">{5}</text>)", x, y,
            place.width, place.height, y + place.height + CAPTION_HEIGHT - 2, escaped(caption));
        x += columnWidth + GAP;
        width = std::max(width, x);
        height = std::max(height, y + place.height + CAPTION_HEIGHT + GAP);
    }

    const std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {0} {1}" font-family="WenQuanYi Micro Hei" )"
        R"(font-size="11" fill="#fff"><rect width="{0}" height="{1}" fill="#0d5088"/>{2}</svg>)",
        width, height, backdrop);
    Image sheet = Image::fromSvg(svg, width, height);
    // Uses the places recorded in the layout, so each image covers exactly the background drawn
    // for it.
    for (std::size_t i = 0; i < images.size(); ++i) sheet.draw(images[i], places[i].x, places[i].y, options.zoom);
    writeBytes(options.output, sheet.toPng());
}

}  // namespace reef::assets
