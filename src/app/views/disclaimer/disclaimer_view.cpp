/*
 * Reads an agreement text from a JSON file and shows it in a reading window, with a fixed message
 * in its place when there is no text.
 */
#include "app/utils/pkg_mgr.h"
#include "app/views/login/reading_view.h"
#include "app/views/view_registry.h"
#include "engine/system/files.h"
#include "engine/ui/text.h"
#include "utils/json.h"

namespace reef {
namespace {

/// Empty when the file is missing or spoiled.
std::string readAgreement(std::string_view path) {
    // Each step has its own fallback: a missing file reads as "", which is not valid JSON and
    // gives an empty Json.
    return Json::parse(files().read(path).value_or("")).value_or(Json())["content"].asString();
}

/// The service agreement.
class DisclaimerView : public ReadingView {
public:
    explicit DisclaimerView(ReadingParams params)
        : ReadingView(std::move(params), "DISCLAIMER_TITLE", "disclaimer_view") {}

private:
    void onCreate() override {
        const auto& agreement = pkgMgr().load<std::string, readAgreement>("disclaimer_config.json");
        // An empty text is taken as a failed read.
        child<Text>("txtAgreement").setText(agreement.empty() ? _LANG("DISCLAIMER_MISSING") : agreement);
    }
};

const ViewRegistration<DisclaimerView, ReadingParams> registration{DISCLAIMER_VIEW};

}  // namespace
}  // namespace reef
