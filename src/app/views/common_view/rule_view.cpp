/*
 * Shows a title and a rich text in a masked window, and builds those two from a table row.
 * RuleParams::of looks the row up by key, and its result is what a caller passes along when
 * opening RULE_VIEW.
 */
#include "app/utils/lang.h"
#include "app/utils/table.h"
#include "app/views/common_view/html_label.h"
#include "app/views/common_view/rule_params.h"
#include "app/views/view_registry.h"
#include "engine/ui/button.h"
#include "utils/json.h"

namespace reef {
namespace {

/// A feature's rules as scrolling rich text.
class RuleView : public ViewBase {
public:
    static constexpr std::string_view LAYOUT_NAME = "rule_view";

    explicit RuleView(RuleParams params) : ViewBase(LAYOUT_NAME), params_(std::move(params)) {}

private:
    void onCreate() override {
        updateLayoutSize();
        enableMask(true);
        child<Button>("btnClose").onTap([this] { close(); });
        if (!params_.title.empty()) child<Text>("txtTitle").setText(params_.title);
        child<HTMLLabel>("txtContent").setString(params_.content);
    }

    RuleParams params_;
};

const ViewRegistration<RuleView, RuleParams> registration{RULE_VIEW};

}  // namespace

RuleParams RuleParams::of(std::string_view key) {
    const RuleRow& row = _CONFIG<RuleRow>().at(key);
    // Filled by position, so the order must match the fields of RuleParams: title, then content.
    return {row.name, row.content};
}

RuleRow RuleRow::fromJson(const Json& row) {
    // Name and content go through _LANG as the row is read, so the view sets them without a lookup
    // of its own.
    return {row["key"].asString(), _LANG(row["name"].asString()), _LANG(row["content"].asString())};
}

}  // namespace reef
