/*
 * Turns each export or font element of an art file into finished SVG drawings with their sizes and
 * bends. collect() finds the elements and gives each to an ExportReader, which nests scopes from
 * the outermost element inwards, then by range, variant and frame, and calls add() for each
 * combination. add() makes one drawing, or one for each character. The whole walk runs in Chinese
 * first, and again in English if the first one met lettering.
 */
#include "asset_builder/art/exports.h"

#include <utf8.h>

#include <set>
#include <utility>

#include "asset_builder/art/expander.h"
#include "asset_builder/words.h"

namespace reef::assets {

namespace {

// This limits each cell; a row of many cells may be wider.
constexpr int LARGEST_SIDE = 4096;
constexpr std::string_view ENGLISH_FOLDER = "English/";

/// What speaks to the build. Any other attribute of an export, or of the elements around it, is inherited style.
const std::set<std::string_view> SETTINGS = {"name", "size", "origin", "viewBox", "sheet",   "frames", "wave",
                                             "curl", "flap", "chars",  "spacing", "version", "width",  "height"};

/// Reads one <export> or <font>.
class ExportReader {
public:
    ExportReader(const Library& library, const ArtFile& file, pugi::xml_node element)
        : library_(library), file_(file), element_(element) {}

    // The order of nesting decides what can use what: a variant sees the number of the range, and
    // a frame sees both. The walk starts at the parent because add() opens the element's own scope
    // last, inside all of these.
    std::vector<Export> read(bool english) {
        lettering_.english = english;
        within(element_.parent(), [&](const Scope& outer) {
            forEachInRange(setting("for"), outer, [&](const Scope& round) {
                forEachVariant(round, [&](const Scope& variant) {
                    forEachFrame(variant, [&](const Scope& frame) { add(frame); });
                });
            });
        });
        return std::exchange(exports_, {});
    }

    // Ask this after read(), since the walk is what expands the text.
    bool isLettered() const { return lettering_.met; }

private:
    /// The nearest value of an attribute, from the export outwards.
    std::string_view setting(const char* name) const {
        // An attribute that is present but empty ends the search too. So frames="" on an export
        // makes it a still picture even inside a group that sets frames.
        for (auto element = element_; element; element = element.parent()) {
            if (const auto attribute = element.attribute(name)) return attribute.value();
        }
        return {};
    }

    // Recurses to the top before it visits, so the outermost element opens its scope first and
    // nearer ones open theirs inside it.
    void within(pugi::xml_node element, const ScopeVisitor& visit) {
        if (!element) return visit(Scope(lettering_));
        within(element.parent(), [&](const Scope& outer) { visit(scopeOf(element, outer)); });
    }

    void forEachVariant(const Scope& scope, const ScopeVisitor& visit) const {
        if (!element_.child("variant")) return visit(scope);
        for (const auto variant : element_.children("variant")) {
            Scope inner = scope.inner();
            for (const auto each : variant.attributes()) {
                // Attributes are set in their written order and substituted in the growing scope,
                // so a later one can use an earlier one.
                inner.set(each.name(), file_.at(variant, [&] { return inner.substitute(each.value()); }));
            }
            visit(inner);
        }
    }

    void forEachFrame(const Scope& scope, const ScopeVisitor& visit) const {
        // With 4 frames, t runs 0, 0.25, 0.5, 0.75 and stops short of 1, which suits a loop whose
        // next frame is the first again. p runs 0, 1/3, 2/3, 1 and reaches the end. A single frame
        // has p = 0, as count - 1 would divide by zero.
        const auto frameOf = [&](double frame, double count) {
            Scope inner = scope.inner();
            inner.set("frame", frame);
            inner.set("t", (frame - 1) / count);
            inner.set("p", count > 1 ? (frame - 1) / (count - 1) : 0);
            return inner;
        };
        // A still picture may use an animated part too: it shows the first frame.
        if (setting("frames").empty()) {
            Scope still = scope.inner();
            still.assign("frame=1; t=0; p=0", true);
            return visit(still);
        }
        // The count may depend on the element's own `with`, which may mention the frame. So it is
        // worked out as if this were frame 1 of 1.
        const double count = numberOf(scopeOf(element_, frameOf(1, 1)).substitute(setting("frames")));
        for (int frame = 1; frame <= count; ++frame) visit(frameOf(frame, count));
    }

    void add(const Scope& frame) {
        const Scope scope = scopeOf(element_, frame);
        if (!isWanted(element_, scope)) return;
        Export made{.name = scope.substitute(setting("name")),
                    .source = file_.placeOf(element_),
                    .sheet = scope.substitute(setting("sheet")),
                    .isFont = element_.name() == std::string_view("font"),
                    .spacing = static_cast<int>(numbersOf(scope.substitute(setting("spacing")), {0})[0]),
                    .characters = utf8::utf8to32(scope.substitute(setting("chars")))};
        if (made.name.empty()) fail("an export needs a name");
        if (made.isFont && made.characters.empty()) fail("a font needs chars");
        // Either this line or the loop below adds a cell, so an export has at least one.
        // Export::image() relies on that when it reads cells[0].
        if (made.characters.empty()) made.cells.push_back(drawing(scope));
        for (const char32_t character : made.characters) {
            Scope cell = scope.inner();
            cell.set("char", utf8::utf32to8(std::u32string(1, character)));
            made.cells.push_back(drawing(cell));
        }
        exports_.push_back(std::move(made));
    }

    Drawing drawing(const Scope& scope) const {
        const auto size = numbersOf(scope.substitute(setting("size")), {0, 0});
        // Checked before the cast, which cuts off fractions: 12.5 becomes 12, and 0.5 fails here
        // instead of becoming 0.
        if (std::min(size[0], size[1]) < 1 || std::max(size[0], size[1]) > LARGEST_SIDE) {
            fail("an export needs a size of 1 to {} each way", LARGEST_SIDE);
        }
        const int width = static_cast<int>(size[0]), height = static_cast<int>(size[1]);
        // Each drawing has an expander of its own, so its ids start at p0 and its text does not
        // depend on what was drawn before.
        Expander expander(library_);
        std::string body = expander.content(file_, element_, scope);
        // Wraps the body from the inside out, one group for each element up to the top, so a
        // nearer style overrides an outer one. It must finish before definitions() is read below,
        // because a style such as a gradient fill adds definitions as well.
        for (auto element = element_; element.parent(); element = element.parent()) {
            body = fmt::format("<g{}>{}</g>", styleOf(element, expander, scope), body);
        }
        std::string svg = fmt::format(
            R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{}" font-family="WenQuanYi Micro Hei"><defs>{}</defs>{}</svg>)",
            viewBox(scope, width, height), expander.definitions(), body);
        return {std::move(svg), width, height, bend(scope)};
    }

    // Attributes of outer elements are also expanded in the export's scope, so a fill on a group
    // can differ from frame to frame. `for`, `if` and the like need no place in SETTINGS, as the
    // expander drops them.
    std::string styleOf(pugi::xml_node element, Expander& expander, const Scope& scope) const {
        std::string style;
        for (const auto each : element.attributes()) {
            if (!SETTINGS.contains(each.name())) style += expander.attribute(file_, each, scope);
        }
        return style;
    }

    // The nearest element with a `viewBox` or an `origin` decides, and `viewBox` wins if it has
    // both. A centred 64 by 32 picture gets "-32 -16 64 32". Any other origin ends the search,
    // which lets an export undo what a group around it says.
    std::string viewBox(const Scope& scope, double width, double height) const {
        for (auto element = element_; element; element = element.parent()) {
            if (const auto box = element.attribute("viewBox")) return escaped(scope.substitute(box.value()));
            const auto origin = element.attribute("origin");
            if (origin.value() == std::string_view("center")) {
                return fmt::format("{} {} {} {}", -width / 2, -height / 2, width, height);
            }
            if (origin) break;
        }
        return fmt::format("0 0 {} {}", width, height);
    }

    Bend bend(const Scope& scope) const {
        const Bend usual;
        const auto wave = numbersOf(scope.substitute(setting("wave")), {0, usual.waveLength, usual.stillShare});
        // These limits hold even when the swing is 0.
        const auto flap = numbersOf(scope.substitute(setting("flap")), {0, 0});
        if (wave[1] == 0 || wave[2] >= 1) fail("a wave needs a length, and a still share below 1");
        return {.swing = wave[0],
                .waveLength = wave[1],
                .stillShare = wave[2],
                .phase = wave[0] == 0 ? 0 : scope.find("t")->number(),
                .curl = numbersOf(scope.substitute(setting("curl")), {0})[0],
                .flapDown = flap[0],
                .flapInward = flap[1]};
    }

    // The library and the file are borrowed and must outlive the reader.
    const Library& library_;
    const ArtFile& file_;
    pugi::xml_node element_;
    Lettering lettering_;
    std::vector<Export> exports_;
};

// An English export is kept only if its name or recipe differs from all the Chinese ones, so a
// picture without words is not made twice. The key is taken before the export is moved away.
void readBothLanguages(ExportReader reader, std::vector<Export>& exports) {
    std::set<std::string> chinese;
    for (Export& each : reader.read(false)) {
        chinese.insert(each.name + each.recipe());
        exports.push_back(std::move(each));
    }
    if (!reader.isLettered()) return;
    for (Export& each : reader.read(true)) {
        if (chinese.contains(each.name + each.recipe())) continue;
        each.name.insert(0, ENGLISH_FOLDER);
        exports.push_back(std::move(each));
    }
}

// Groups may be nested. Results follow the order of the file, and other elements are skipped.
void collect(const Library& library, const ArtFile& file, pugi::xml_node group, std::vector<Export>& exports) {
    for (const auto element : group.children()) {
        const std::string_view kind = element.name();
        if (kind == "exports") collect(library, file, element, exports);
        if (kind == "export" || kind == "font") {
            file.at(element, [&] { readBothLanguages({library, file, element}, exports); });
        }
    }
}

}  // namespace

// Two exports with equal recipes have the same spacing, characters and drawings. Name, sheet and
// kind are left out, so readBothLanguages() adds the name itself.
std::string Export::recipe() const {
    std::string text = fmt::format("{} {}", spacing, utf8::utf32to8(characters));
    for (const Drawing& cell : cells) text += '\n' + cell.recipe();
    return text;
}

// Three cells of 16 by 20 make a row of 48 by 20. The sizes are compared because `size` is read
// for each cell and may depend on its character.
Image Export::image(const Cache& cache) const {
    if (cells.size() == 1) return cells[0].image(cache);
    Image row(cells[0].width * static_cast<int>(cells.size()), cells[0].height);
    int x = 0;
    for (const Drawing& cell : cells) {
        if (cell.width != cells[0].width || cell.height != row.height()) fail("the cells of {} differ in size", name);
        row.paste(cell.image(cache), {0, 0, cell.width, cell.height}, x, 0);
        x += cell.width;
    }
    return row;
}

std::vector<Export> exportsOf(const ArtFile& file, const Library& library) {
    std::vector<Export> exports;
    collect(library, file, file.root(), exports);
    return exports;
}

}  // namespace reef::assets
