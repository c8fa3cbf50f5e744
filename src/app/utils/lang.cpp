/*
 * Looks up display texts in the table `lang_cn` or `lang_English`, as the global configuration
 * says. Every lookup goes through `texts`, which names `readTexts` as the loader, so a wrong
 * language or an unusable table fails there. A single missing key is no error and falls back to
 * the key.
 */
#include "app/utils/lang.h"

#include <map>

#include "app/global.h"
#include "app/utils/table.h"
#include "engine/base/error.h"
#include "engine/base/log.h"

namespace reef {
namespace {

using Texts = std::map<std::string, std::string, std::less<>>;

Texts readTexts(std::string_view) {
    const std::string& language = global().LANG;
    if (language != "cn" && language != "English") {
        fail(R"(the language of global.json is "{}", neither "cn" nor "English")", language);
    }
    const auto table = Json::parse(readConfigFile("lang_" + language));
    if (!table || !table->isObject()) fail("the text table lang_{} is missing or is not a JSON object", language);

    Texts texts;
    auto key = table->names().begin();
    // Names and values are walked in step, so both must come in the same order.
    for (const Json& text : *table) texts.emplace(*key++, text.asString());
    return texts;
}

const Texts& texts() {
    return pkgMgr().load<Texts, readTexts>("lang");
}

}  // namespace

std::string _LANG(std::string_view key) {
    const Texts& table = texts();
    if (const auto found = table.find(key); found != table.end()) return found->second;
    // Data tables leave a text column empty where a row has nothing to say.
    if (!key.empty()) warn("no text for the key {}", key);
    return std::string(key);
}

std::string _LANG_COUNT(std::string_view key, std::int64_t count) {
    if (count == 1) {
        // For the key "DAY" and a count of 1 this tries "DAY_ONE" first, and checks for it
        // beforehand so that its absence causes no warning.
        const std::string single = std::string(key) + "_ONE";
        if (hasText(single)) return _LANG(single);
    }
    return _LANG(key);
}

bool hasText(std::string_view key) {
    return texts().contains(key);
}

void loadTexts() {
    texts();
}

}  // namespace reef
