#include "asset_builder/texts.h"

#include <nlohmann/json.hpp>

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
}

}  // namespace reef::assets
