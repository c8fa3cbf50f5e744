#include "engine/text/bitmap_font.h"

#include "engine/base/error.h"
#include "engine/base/strings.h"
#include "engine/system/files.h"

namespace reef {
namespace {

/// One line of a font file, such as `page id=0 file="gold.png"`.
class Record {
public:
    Record(std::string_view file, int number, std::string_view line) : file_(file), number_(number), line_(line) {}

    std::string_view kind() const { return line_.substr(0, line_.find(' ')); }

    std::string_view text(std::string_view key) const {
        const std::string lead = fmt::format(" {}=", key);
        const size_t at = line_.find(lead);
        if (at == line_.npos) reject(fmt::format("no {}", key));
        std::string_view value = line_.substr(at + lead.size());
        if (!value.starts_with('"')) return value.substr(0, value.find(' '));
        value.remove_prefix(1);
        return value.substr(0, value.find('"'));
    }

    int integer(std::string_view key) const {
        const std::optional<int> number = parseNumber<int>(text(key));
        if (!number) reject(fmt::format("{} is not a number", key));
        return *number;
    }

    float length(std::string_view key) const { return static_cast<float>(integer(key)); }
    char32_t character(std::string_view key) const { return static_cast<char32_t>(integer(key)); }

    [[noreturn]] void reject(std::string_view fault) const { fail("{}:{}: {}", file_, number_, fault); }

private:
    std::string_view file_;
    int number_;
    std::string_view line_;
};

using Pages = std::map<int, SpriteFramePtr>;

BitmapFont::Letter readLetter(const Record& record, const Pages& pages, float lineHeight) {
    const auto page = pages.find(record.integer("page"));
    if (page == pages.end() || !page->second) record.reject("the letter's page is missing");
    const float height = record.length("height");
    return {.page = page->second,
            .part = {record.length("x"), page->second->size.height - record.length("y") - height,
                     record.length("width"), height},
            .offset = {record.length("xoffset"), lineHeight - record.length("yoffset") - height},
            .advance = record.length("xadvance")};
}

}  // namespace

BitmapFont BitmapFont::parse(std::string_view file, std::string_view text) {
    BitmapFont font;
    Pages pages;
    int number = 0;
    for (const std::string_view line : split(text, '\n')) {
        const Record record(file, ++number, trim(line));
        if (record.kind() == "common") {
            font.lineHeight = record.length("lineHeight");
        } else if (record.kind() == "page") {
            pages[record.integer("id")] = findImage(folderOf(file) + std::string(record.text("file")));
        } else if (record.kind() == "char") {
            font.letters[record.character("id")] = readLetter(record, pages, font.lineHeight);
        } else if (record.kind() == "kerning") {
            font.kernings[{record.character("first"), record.character("second")}] = record.length("amount");
        }
    }
    if (font.lineHeight <= 0 || font.letters.empty()) fail("{} is not a bitmap font", file);
    return font;
}

BitmapFont BitmapFont::fromGrid(const SpriteFramePtr& picture, Size cell, char32_t first) {
    BitmapFont font{.lineHeight = cell.height};
    if (!picture || cell.width < 1 || cell.height < 1) return font;
    // Cells past the last byte value stand for no character.
    constexpr char32_t LAST = 0xFF;
    char32_t character = first;
    for (float y = picture->size.height - cell.height; y >= 0; y -= cell.height) {
        for (float x = 0; x + cell.width <= picture->size.width && character <= LAST; x += cell.width) {
            font.letters[character++] = {
                .page = picture, .part = {x, y, cell.width, cell.height}, .advance = cell.width};
        }
    }
    return font;
}

}  // namespace reef
