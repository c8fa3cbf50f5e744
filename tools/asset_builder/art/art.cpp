/*
 * Turns the exports of an art folder into package entries: loose images, fonts, and sheets that
 * pack many frames into one image. addArt() reads the sheet list and the exports, passes on fonts
 * and loose images at once, and gathers the other exports into their sheets, which are added last.
 * Each entry carries a key made from its recipe and a callback that produces its bytes, so the
 * recipe must reflect whatever changes the result. The callbacks hold a reference to the cache.
 */
#include "asset_builder/art/art.h"

#include "asset_builder/art/atlas.h"
#include "asset_builder/parallel.h"
#include "asset_builder/words.h"

namespace reef::assets {

namespace {

const std::string RESOURCES = "res/";

// One element of sheets.xml, to which addArt() adds the frames. The same PNG is stored once under
// each extension.
struct Sheet {
    std::string source;
    std::vector<std::string> extensions;
    bool trim = false;
    std::vector<Export> frames;
};

/// An atlas's image and the text that describes it.
struct AtlasFiles {
    std::string png;
    std::string description;
};

/// Adds the files of one atlas, which is packed at most once for all of them.
void addAtlas(const std::vector<std::string>& imageNames, const std::string& descriptionName, const std::string& source,
              const std::string& recipe, std::function<AtlasFiles()> pack, const Cache& cache, Package& package) {
    struct Packing {
        std::function<AtlasFiles()> pack;
        std::mutex mutex;
        std::optional<AtlasFiles> files;
    };
    // Shared by the callbacks of the image and its description, which go on using it after this
    // function returns.
    const auto packing = std::make_shared<Packing>();
    packing->pack = std::move(pack);
    const auto add = [&](const std::string& name, std::string AtlasFiles::*file) {
        // The name is part of the key because the image and its description share one recipe but
        // hold different bytes.
        const std::string key = cache.keyOf(name + recipe);
        package.add(RESOURCES + name, source, key, [packing, file, key, &cache] {
            return cache.fetch(key, [&] {
                // Held during packing, so a thread that wants the other file waits and then takes
                // the finished result. This is reached only when the cache lacks the file. If
                // packing throws, nothing is stored and the next request packs again.
                const std::lock_guard lock(packing->mutex);
                if (!packing->files) packing->files = packing->pack();
                return *packing->files.*file;
            });
        });
    };
    for (const auto& name : imageNames) add(name, &AtlasFiles::png);
    add(descriptionName, &AtlasFiles::description);
}

void addSheet(const std::string& name, Sheet sheet, const Cache& cache, Package& package) {
    std::vector<std::string> imageNames;
    for (const auto& extension : sheet.extensions) imageNames.push_back(name + '.' + extension);
    // The frame list names the first image, so that name belongs to the recipe, as does the trim
    // setting.
    std::string recipe = fmt::format("{} {}", imageNames[0], sheet.trim);
    for (const Export& frame : sheet.frames) recipe += '\n' + frame.name + frame.recipe();

    // This moves the frames out of the sheet, so the recipe has to be complete by now. The frame
    // list gets the image's file name without its folder.
    auto pack = [frames = std::move(sheet.frames), trim = sheet.trim, image = Path(imageNames[0]).filename(), &cache] {
        std::vector<Image> images(frames.size());
        // Each call writes only its own slot, so no lock is needed, and the images stay in step
        // with the names collected below.
        inParallel(frames.size(), [&](std::size_t i) { images[i] = frames[i].image(cache); });
        std::vector<std::string> names;
        for (const Export& frame : frames) names.push_back(frame.name);
        const Atlas atlas(images, trim);
        return AtlasFiles{atlas.image.toPng(), frameListOf(atlas, names, image.string())};
    };
    addAtlas(imageNames, name + ".plist", sheet.source, recipe, std::move(pack), cache, package);
}

void addFont(const Export& font, const Cache& cache, Package& package) {
    const auto pack = [font, &cache] {
        std::vector<Image> cells;
        for (const Drawing& cell : font.cells) cells.push_back(cell.image(cache));
        const Atlas atlas(cells, true);
        return AtlasFiles{atlas.image.toPng(), fontTextOf(atlas, font, cells)};
    };
    // The page must be named after the font with ".png", because fontTextOf() writes that same
    // name into the text: digits.fnt refers to digits.png.
    const std::string page = Path(font.name).replace_extension(".png").string();
    addAtlas({page}, font.name, font.source, font.recipe(), pack, cache, package);
}

void addLooseImage(const Export& image, const Cache& cache, Package& package) {
    const std::string key = cache.keyOf(image.name + image.recipe());
    package.add(RESOURCES + image.name, image.source, key, [image, key, &cache] {
        if (image.name.ends_with(".jpg")) return cache.fetch(key, [&] { return image.image(cache).toJpeg(); });
        // The PNG of a single cell is already cached under its drawing's own recipe, so it is
        // returned as it is. An image of several cells is put together and encoded again at each
        // call.
        return image.cells.size() == 1 ? image.cells[0].png(cache) : image.image(cache).toPng();
    });
}

std::map<std::string, Sheet> readSheets(const Path& file) {
    std::map<std::string, Sheet> sheets;
    // Without a list there are no sheets, and an export that names one then fails in addArt().
    if (!std::filesystem::exists(file)) return sheets;
    const XmlSource list(file);
    for (const auto element : list.root().children("sheet")) {
        Sheet sheet{list.placeOf(element), wordsOf(element.attribute("images").value()),
                    element.attribute("trim").as_bool()};
        if (sheet.extensions.empty()) sheet.extensions = {"png"};
        // A name listed twice keeps only its last element.
        sheets[element.attribute("name").value()] = std::move(sheet);
    }
    return sheets;
}

std::vector<Export> readExports(const Path& folder) {
    const Library library(folder);
    const auto files = filesBeneath(folder, ".svg");
    std::vector<std::vector<Export>> byFile(files.size());
    // Files are read in parallel into separate slots and joined in file order below, so the result
    // does not depend on which finishes first.
    inParallel(files.size(), [&](std::size_t i) { byFile[i] = exportsOf(library.open(files[i]), library); });

    std::vector<Export> exports;
    std::map<std::string, std::string> sources;
    for (auto& ofFile : byFile) {
        for (Export& each : ofFile) {
            // emplace() leaves an existing entry alone, so on a duplicate `first` still gives the
            // place of the earlier export for the message.
            const auto [first, isNew] = sources.emplace(each.name, each.source);
            if (!isNew) fail("{}: {} is already exported at {}", each.source, each.name, first->second);
            exports.push_back(std::move(each));
        }
    }
    return exports;
}

}  // namespace

void addArt(const Path& folder, const Cache& cache, Package& package) {
    auto sheets = readSheets(folder / "sheets.xml");
    for (Export& each : readExports(folder)) {
        if (each.isFont) {
            addFont(each, cache, package);
        } else if (each.sheet.empty()) {
            addLooseImage(each, cache, package);
        } else {
            const auto sheet = sheets.find(each.sheet);
            if (sheet == sheets.end()) fail("{}: sheets.xml does not list {}", each.source, each.sheet);
            sheet->second.frames.push_back(std::move(each));
        }
    }
    // Only now does each sheet have all its frames. A listed sheet that no export names is still
    // added, as an empty image of 16 by 1.
    for (auto& [name, sheet] : sheets) addSheet(name, std::move(sheet), cache, package);
}

}  // namespace reef::assets
