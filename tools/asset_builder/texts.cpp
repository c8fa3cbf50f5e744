#include "asset_builder/texts.h"

#include <nlohmann/json.hpp>

#include <set>

#include "asset_builder/build_error.h"

namespace reef::assets {

namespace {

using Json = nlohmann::json;

/// The conversions of a format in their order: "ds" for "%02d of %s". A percent sign in prose is none.
std::string placeholdersOf(std::string_view text) {
    constexpr std::string_view CONVERSIONS = "dsf";
    std::string found;
    for (std::size_t at = text.find('%'); at != text.npos; at = text.find('%', at + 1)) {
        const std::size_t end = text.find_first_not_of("0123456789.-", at + 1);
        if (end == text.npos) break;
        if (CONVERSIONS.find(text[end]) != CONVERSIONS.npos) found += text[end];
        if (end == at + 1 && text[end] == '%') ++at;
    }
    return found;
}

/// Whether the text is two to four Chinese characters and nothing else, as a name or a caption is: 竞技场, 狂暴烈焰.
bool isShortChineseName(std::string_view text) {
    constexpr std::size_t BYTES_EACH = 3, FEWEST = 2, MOST = 4;
    if (text.size() % BYTES_EACH != 0 || text.size() < FEWEST * BYTES_EACH || text.size() > MOST * BYTES_EACH) {
        return false;
    }
    for (std::size_t at = 0; at < text.size(); at += BYTES_EACH) {
        const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
        if ((byte(0) & 0xF0) != 0xE0 || (byte(1) & 0xC0) != 0x80 || (byte(2) & 0xC0) != 0x80) return false;
        const unsigned code = (byte(0) & 0x0Fu) << 12 | (byte(1) & 0x3Fu) << 6 | (byte(2) & 0x3Fu);
        if (code < 0x4E00 || code > 0x9FFF) return false;
    }
    return true;
}

class TextTables {
public:
    void read(const Path& file) {
        try {
            // A parsed object would hide a key that stands twice in one file, so keys are claimed as they come.
            const Json texts = Json::parse(readBytes(file), [&](int depth, Json::parse_event_t event, Json& key) {
                if (depth == 1 && event == Json::parse_event_t::key) claim(key, file);
                return true;
            });
            if (!texts.is_object()) fail("a text file is one object");
            for (const auto& [key, pair] : texts.items()) add(key, pair);
        } catch (const std::exception& error) {
            fail("{}: {}", file.string(), error.what());
        }
    }

    std::string chinese() const { return chinese_.dump(0) + '\n'; }
    std::string english() const { return english_.dump(0) + '\n'; }

    /// The Chinese texts that are a name or a caption on their own, which lines keep whole where they stand in
    /// longer texts: one a line, each once.
    std::string chineseNames() const {
        std::set<std::string> names;
        for (const auto& [key, text] : chinese_.items()) {
            const std::string& chinese = text.get_ref<const std::string&>();
            // A text that begins with 元, 万 or 亿 follows an amount ("500" + "元购物卡", "58" + "万金币"): that
            // character is the amount's unit or belongs to its number, and starts no word.
            const bool followsAmount =
                chinese.starts_with("元") || chinese.starts_with("万") || chinese.starts_with("亿");
            if (isShortChineseName(chinese) && !followsAmount) names.insert(chinese);
        }
        std::string list = "# The names and captions of the text tables, which lines keep whole.\n";
        for (const std::string& name : names) list += name + '\n';
        return list;
    }

private:
    void claim(const std::string& key, const Path& file) {
        const auto [owner, isNew] = owners_.emplace(key, file);
        if (!isNew) fail("{} is already defined in {}", key, owner->second.string());
    }

    void add(const std::string& key, const Json& pair) {
        if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string()) {
            fail("{} needs a Chinese and an English text", key);
        }
        const std::string chinese = pair[0], english = pair[1];
        if (chinese.empty() != english.empty()) fail("{} lacks a translation", key);
        if (placeholdersOf(chinese) != placeholdersOf(english)) fail("the placeholders of {} differ", key);
        chinese_[key] = chinese;
        english_[key] = english;
    }

    std::map<std::string, Path> owners_;
    Json chinese_ = Json::object();
    Json english_ = Json::object();
};

}  // namespace

void addTexts(const Path& folder, Package& package) {
    TextTables tables;
    for (const Path& file : filesBeneath(folder, ".json")) tables.read(file);
    package.addBytes("src/config/lang_cn.json", folder.string(), tables.chinese());
    package.addBytes("src/config/lang_English.json", folder.string(), tables.english());
    package.addBytes("res/text/game_words.txt", folder.string(), tables.chineseNames());
}

}  // namespace reef::assets
