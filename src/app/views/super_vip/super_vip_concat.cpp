/*
 * Builds a contact form out of a layout's panels, fills it from the model's address and hands the
 * checked input to the controller. `onCreate` has to add the edit boxes before `fill` runs,
 * because `fill` looks each of them up through its panel. From then on the widgets alone hold what
 * the player enters: `submit` reads it all back from them, and either shows one tip or saves.
 */
#include <cmath>
#include <string>

#include "app/controllers/super_vip_ctrl.h"
#include "app/utils/lang.h"
#include "app/views/common_view/checked_input.h"
#include "app/views/common_view/html_label.h"
#include "app/views/super_vip/birth_date.h"
#include "app/views/view_manager.h"
#include "app/views/view_registry.h"
#include "engine/base/strings.h"
#include "engine/ui/button.h"
#include "engine/ui/check_box.h"
#include "engine/ui/edit_box.h"
#include "engine/ui/text.h"

namespace reef {
namespace {

constexpr float FIELD_FONT_SIZE = 22;
constexpr float TIP_FONT_SIZE = 18, TIP_WIDTH = 400;

// One edit box: the layout panel that receives it, its size, its longest text and its input mode.
struct FormField {
    const char* panel;
    Size size;
    std::size_t limit;
    InputMode mode;
};

// A field with this limit gets no `setMaxLength` call at all, so 0 is never passed on as a length.
constexpr std::size_t NO_LIMIT = 0;
// Gender has no row, as two check boxes hold it. The year's limit of 4 goes with `isBirthDate`,
// which refuses a year of any other length: "85" fails there, "1985" passes.
const FormField FIELDS[] = {
    {"pnlName", {390, 40}, NO_LIMIT, InputMode::singleLine}, {"pnlPhone", {390, 40}, 13, InputMode::phoneNumber},
    {"pnlQQ", {390, 40}, NO_LIMIT, InputMode::phoneNumber},  {"pnlYear", {65, 40}, 4, InputMode::phoneNumber},
    {"pnlMonth", {65, 40}, 2, InputMode::phoneNumber},       {"pnlDay", {65, 40}, 2, InputMode::phoneNumber}};

/// The form in which a super VIP leaves name, gender, birthday, phone and QQ for the personal host.
class SuperVipConcat : public ViewBase {
public:
    static constexpr std::string_view LAYOUT_NAME = "super_vip_concat_view";

    SuperVipConcat() : ViewBase(LAYOUT_NAME) {}

private:
    void onCreate() override {
        enableMask(true);
        child<Text>("txtTitle").setText(_LANG("SUPER_VIP_TITLE"));
        auto& ok = child<Button>("btnOk");
        ok.setCaption(_LANG("SUPER_VIP_CONCAT_OK_LABEL"));
        ok.onTap([this] { submit(); });
        child<Button>("btnClose").onTap([this] { close(); });
        // Each pair is a text widget of the layout and the language key of its words.
        const std::pair<const char*, const char*> captions[] = {{"txtNameTitle", "SUPER_VIP_CONCAT_NAME_TITLE"},
                                                                {"txtGenderTitle", "SUPER_VIP_CONCAT_GENDER_TITLE"},
                                                                {"txtPhoneTitle", "SUPER_VIP_CONCAT_PHONE_TITLE"},
                                                                {"txtQQTitle", "SUPER_VIP_CONCAT_QQ_TITLE"},
                                                                {"txtBirthTitle", "SUPER_VIP_BIRTHDAY"},
                                                                {"txt_year", "SUPER_VIP_YEAR"},
                                                                {"txt_month", "SUPER_VIP_MONTH"},
                                                                {"txt_day", "hari"}};
        for (const auto& [name, key] : captions) child<Text>(name).setText(_LANG(key));
        child("chkMale").child<Text>("txtChk").setText(_LANG("SUPER_VIP_MALE"));
        child("chkFemale").child<Text>("txtChk").setText(_LANG("SUPER_VIP_FEMALE"));
        auto& tip = child<Widget>("pnlTip").addChild(create<HTMLLabel>(
            HTMLLabelParams{.fontSize = TIP_FONT_SIZE, .textWidth = TIP_WIDTH, .align = HAlign::center}));
        tip.setString(_LANG("SUPER_VIP_CONCAT_TIP"));
        // With the anchor in the label's own middle, half the panel's width and height centres it,
        // however many lines the words take.
        tip.setAnchor({.5F, .5F});
        tip.setPosition({child<Widget>("pnlTip").size().width / 2, child<Widget>("pnlTip").size().height / 2});

        for (const FormField& field : FIELDS) addBox(field);
        // When the model has no address, the boxes are filled from a fresh one in which only the
        // gender is set.
        fill(ctrl_->getModel().getAddressInfo().value_or(VipAddress{.gender = VipAddress::MALE}));
        child<Widget>("pnlMale").onTap([this] { chooseGender(VipAddress::MALE); });
        child<Widget>("pnlFemale").onTap([this] { chooseGender(VipAddress::FEMALE); });
    }

    void addBox(const FormField& field) {
        auto& panel = child<Widget>(field.panel);
        auto& box = panel.addChild(create<EditBox>(field.size, TextStyle{.size = FIELD_FONT_SIZE}));
        // Every panel's box can bear the same name, because `box` finds the panel first and
        // searches only within it.
        box.setName("box");
        box.setPosition({panel.size().width / 2, panel.size().height / 2});
        if (field.limit != NO_LIMIT) box.setMaxLength(field.limit);
        box.setInputMode(field.mode);
        trimWhenEdited(box);
    }

    EditBox& box(const char* panel) { return child(panel).child<EditBox>("box"); }

    void fill(const VipAddress& address) {
        box("pnlName").setText(address.name);
        box("pnlPhone").setText(address.phone);
        box("pnlQQ").setText(address.qq);
        box("pnlYear").setText(address.year);
        box("pnlMonth").setText(address.month);
        box("pnlDay").setText(address.day);
        // Any value other than FEMALE shows as male, so that exactly one of the two boxes is
        // ticked when the form opens.
        chooseGender(address.gender == VipAddress::FEMALE ? VipAddress::FEMALE : VipAddress::MALE);
    }

    // Sets both check boxes from one value, so choosing one clears the other. `submit` relies on
    // this, as it looks at "chkMale" only.
    void chooseGender(VipAddress::Gender gender) {
        child<CheckBox>("chkMale").setSelected(gender == VipAddress::MALE);
        child<CheckBox>("chkFemale").setSelected(gender == VipAddress::FEMALE);
    }

    void submit() {
        // The parts of the date are taken just as the boxes hold them. `isBirthDate` does not skip
        // blanks, so a space left in the day or month gets the date refused.
        const VipAddress form{.name = std::string(trim(box("pnlName").getText())),
                              .phone = std::string(trim(box("pnlPhone").getText())),
                              .qq = std::string(trim(box("pnlQQ").getText())),
                              .gender = child<CheckBox>("chkMale").isSelected() ? VipAddress::MALE : VipAddress::FEMALE,
                              .year = box("pnlYear").getText(),
                              .month = box("pnlMonth").getText(),
                              .day = box("pnlDay").getText()};
        // The first test that fails picks the tip, in this order. With a name given but phone, QQ
        // and date all empty, the player is told of the phone alone.
        const char* refusal = form.name.empty()                               ? "SUPER_VIP_CONCAT_NAME_NULL"
                              : form.phone.empty()                            ? "SUPER_VIP_CONCAT_PHONE_NULL"
                              : form.qq.empty()                               ? "SUPER_VIP_CONCAT_QQ_NULL"
                              : !isBirthDate(form.year, form.month, form.day) ? "SUPER_VIP_CONCAT_BIRTH_ERROR"
                                                                              : nullptr;
        // A refusal leaves the form open with its text as typed, so the player can correct it and
        // tap again.
        if (refusal != nullptr) return viewManager->showTip(_LANG(refusal));
        ctrl_->saveVipAddress(form);
    }

    // Fetched while the view is being constructed, so it is there when `onCreate` reads the model.
    const std::shared_ptr<SuperVipCtrl> ctrl_ = controller<SuperVipCtrl>();
};

const ViewRegistration<SuperVipConcat> registration{SUPER_VIP_CONCAT};

}  // namespace
}  // namespace reef
