/*
 * Reads fonts and word lists on first request and returns the kept copy afterwards. A font file
 * that cannot be read ends in `fail`, while an absent word list counts as empty.
 */
#include "engine/text/font_library.h"

#include <algorithm>
#include <iterator>

#include "engine/base/error.h"
#include "engine/system/files.h"
#include "engine/text/line_breaker.h"

namespace reef {
namespace {

std::string readFontFile(std::string_view file) {
    std::optional<std::string> bytes = files().read(file);
    if (!bytes) fail("the font {} is missing", file);
    return std::move(*bytes);
}

}  // namespace

const Font& FontLibrary::font(std::string_view file) {
    if (const auto found = fonts_.find(file); found != fonts_.end()) return found->second;
    // Built in place, since a Font can be neither copied nor moved. Map entries keep their address
    // as others are added, so the reference stays good.
    return fonts_.try_emplace(std::string(file), file, readFontFile(file)).first->second;
}

const std::vector<std::u32string>& FontLibrary::joinedWords() {
    if (!joinedWords_) {
        joinedWords_ = parseJoinedWords(files().read(JOINED_WORDS).value_or(""));
        // Appends to the list just stored, so hand-kept words come first.
        std::ranges::move(parseJoinedWords(files().read(GAME_WORDS).value_or("")), std::back_inserter(*joinedWords_));
    }
    return *joinedWords_;
}

std::shared_ptr<const BitmapFont> FontLibrary::bitmapFont(std::string_view file) {
    if (const auto found = bitmapFonts_.find(file); found != bitmapFonts_.end()) return found->second;
    auto font = std::make_shared<const BitmapFont>(BitmapFont::parse(file, readFontFile(file)));
    return bitmapFonts_.emplace(file, std::move(font)).first->second;
}

}  // namespace reef
