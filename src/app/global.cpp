/*
 * Builds the shared configuration table out of three JSON files. `global()` passes `readGlobal` to
 * the package manager as the loader, which fills one `Global` through three readers in turn. They
 * differ in how they take a bad file: an unusable "global.json" is an error, the platform file
 * falls back to zero ids, and the keys file leaves its keys empty, warns, and holds updates
 * through `UNREADABLE_FILE`.
 */
#include "app/global.h"

#include "app/utils/pkg_mgr.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/system/files.h"
#include "utils/json.h"

namespace reef {
namespace {

/// Null when the file is missing or is not JSON.
Json readSettings(std::string_view name) {
    return Json::parse(files().read(name).value_or("")).value_or(Json{});
}

// For the settings that the client cannot do without. A key that is absent or not text is an
// error, but an empty text passes.
std::string requiredText(const Json& settings, std::string_view key) {
    if (!settings[key].isString()) fail("global.json has no \"{}\"", key);
    return settings[key].asString();
}

void readGameSettings(Global& table) {
    const Json settings = readSettings("global.json");
    if (!settings.isObject()) fail("global.json is missing or is not a JSON object");
    logInfo("global.json: {}", settings.dump());

    table.LANG = settings["language"].asString();
    // Kept optional, like the platform ids, so that a key left out stays distinct from one set to
    // false or 0.
    table.IS_UPDATE = settings["isUpdate"].as<std::optional<bool>>();
    table.USE_SDK = settings["useSdk"].asBool();
    // Has to be read before the addresses below, which are built from it. They are joined as plain
    // text, so the setting must end in "/": "auth/" gives "auth/api.php", while "auth" would give
    // "authapi.php".
    table.AUTH_API = requiredText(settings, "authUrl");
    table.AUTH_URL = table.AUTH_API + "api.php";
    table.VERSION_URL = table.AUTH_API + "cdnApi.php";
    table.SHOP_URL = requiredText(settings, "shopUrl") + "api.php";
    table.PLATFORM_API = settings["platformUrl"].asString(table.AUTH_API + "platform/");
    table.GAME_NAME = settings["gameName"].asString();
    table.PACKAGE_NAME = settings["package_name"].asString();
    table.PID_GOOGLE = settings["pid_google"].as<std::optional<int>>();
    table.PID_YINNI = settings["pid_yinni"].as<std::optional<int>>();
    table.KZP_APPID = settings["wechatAppIdKzp"].asString();
    table.TONGYONG_APPID = settings["wechatAppId"].asString();
    table.WAP_PAY_URL = settings["wapPayUrl"].asString();
    table.WAP_PARTNER_ID = settings["wapPartnerId"].asString();
    table.WAP_APP_ID = settings["wapAppId"].asString();
    table.WAP_QN = settings["wapQn"].asString();
    table.WAP_NOTIFY_URL = settings["wapNotifyUrl"].asString();
    table.QQ_PAY_URL = settings["qqPayUrl"].asString();
    table.QQ_MERID = settings["qqMerid"].asString();
    table.QQ_APPID = settings["qqAppid"].asString();
}

void readPlatformSettings(Global& table) {
    Json settings = readSettings("platform_config.json");
    // Both ids become 0 when the file as a whole cannot be used. A readable file that lacks one of
    // them leaves that id absent instead, and `isGoogle()` and `isYinni()` are then false whatever
    // their own ids are.
    if (settings.isNull()) settings = Json::object({{"pid", 0}, {"channel_id", 0}});
    table.PID = settings["pid"].as<std::optional<int>>();
    table.CHANNEL_ID = settings["channel_id"].as<std::optional<int>>();
}

void readKeys(Global& table) {
    constexpr const char* KEYS_FILE = "keys.json";
    const Json keys = readSettings(KEYS_FILE);
    table.API_KEY = keys["apiKey"].asString();
    table.PLATFORM_KEY = keys["platformKey"].asString();
    table.UPDATE_PUBLIC_KEY = keys["updatePublicKey"].asString();
    table.WAP_PAY_KEY = keys["wapPayKey"].asString();
    table.QQ_PAY_KEY = keys["qqPayKey"].asString();
    // A missing file holds updates as a broken one does: only a key that is left out of a readable file, or empty,
    // lets unsigned updates in.
    if (!keys.isObject()) {
        // A non-empty name is what `updatesHeld()` tests, so this line is what stops the updates;
        // the warning merely tells of it.
        table.UNREADABLE_FILE = KEYS_FILE;
        warn("{} cannot be read, as it is {}: the web API will refuse every call, and no update is installed",
             KEYS_FILE, files().exists(KEYS_FILE) ? "not a JSON object" : "missing");
    } else if (keys.has("updatePublicKey") && !keys["updatePublicKey"].isString()) {
        // Read as empty it would take unsigned updates: only a key that is left out or empty may do that.
        table.UNREADABLE_FILE = KEYS_FILE;
        warn("{} cannot be read, as its \"updatePublicKey\" is not text: no update is installed", KEYS_FILE);
    } else if (table.API_KEY.empty()) {
        // Updates are not held in this case: the file was readable, so `UNREADABLE_FILE` stays
        // empty.
        warn("{} has no \"apiKey\": the web API will refuse every call", KEYS_FILE);
    }
}

Global readGlobal(std::string_view) {
    Global table;
    readGameSettings(table);
    readPlatformSettings(table);
    readKeys(table);
    return table;
}

}  // namespace

const Global& global() {
    return pkgMgr().load<Global, readGlobal>("global");
}

}  // namespace reef
