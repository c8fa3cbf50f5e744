/*
 * Lets the player change avatar, nickname, volumes and phone binding and enter gift codes, through
 * widgets that the layout names. onCreate wires every page once; changing tabs afterwards switches
 * visibility and nothing else, so text typed on a hidden page stays there. Requests leave through
 * ctrl_ and binding_, and success comes back as model events that update the widgets. Each counted
 * action goes into the steps_ model by way of record(), and onExit sends the lot.
 */
#include <array>
#include <optional>

#include "app/controllers/buried_ctrl.h"
#include "app/controllers/guide_ctrl.h"
#include "app/controllers/login_ctrl.h"
#include "app/controllers/role_ctrl.h"
#include "app/models/role/avatar.h"
#include "app/my_app.h"
#include "app/utils/lang.h"
#include "app/utils/random_name.h"
#include "app/utils/review_mode.h"
#include "app/utils/volumes.h"
#include "app/views/common_view/checked_input.h"
#include "app/views/common_view/html_label.h"
#include "app/views/common_view/popup_view.h"
#include "app/views/role/phone_binding_form.h"
#include "app/views/setting/setting_params.h"
#include "app/views/view_manager.h"
#include "app/views/view_registry.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/system/device.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"

namespace reef {
namespace {

using SettingConst::Tab;
using Step = BuriedConst::setting;

// Ties a tab to the step that is counted when its page comes up.
struct Page {
    Tab tab;
    int step;
};

// buildTabs and showPage both walk this table, so a tab missing here would get no tap handler and
// its page would be neither shown nor hidden. The order of the rows does not matter, as widgets
// are found by the tab's number.
constexpr std::array PAGES{Page{Tab::INFO, Step::INFO}, Page{Tab::GIFT_CODE, Step::REDEMPTION_CODE},
                           Page{Tab::SOUND, Step::SOUND_SETTING}, Page{Tab::BIND_PHONE, Step::BIND_PHONE}};
constexpr Size CONTENT_SIZE{800, 430};

// Adds nothing to CodePause; the separate type is what buildBinding names when it asks the app for
// the pause object.
struct SettingsCodePause : CodePause {};

/// The settings, in four tabs: avatar and nickname, gift code, volumes and phone binding. What the player does here is
/// counted, and sent to the step log as the pop-up leaves the screen.
class SettingView : public PopupView {
public:
    static constexpr std::string_view LAYOUT_NAME = "setting_view";

    // params.index should be a tab listed in PAGES, because showPage finds the page by comparing
    // against that table.
    explicit SettingView(const SettingParams& params)
        : PopupView({.size = CONTENT_SIZE, .title = _LANG("SETTING_TITLE"), .isBlankClose = true}, LAYOUT_NAME),
          tab_(params.index) {}

    // This adds the step to the model; sending is left to onExit.
    void onClose() override { record(Step::CLOSE); }

private:
    // The opening step is recorded before buildTabs, whose showPage call already records the first
    // tab's step. The model is set before the builders run, since their addModelEvent calls do not
    // name one.
    void onCreate() override {
        record(Step::CLICK_ICON);
        setModel(role_);
        buildTabs();
        buildProfile();
        buildGiftCode();
        buildSound();
        buildBinding();
    }

    void onExit() override {
        steps_->behaviorRecord();
        controller<GuideCtrl>()->showPreGuide();
    }

    void buildTabs() {
        for (const Page& page : PAGES) {
            // std::exchange stores the tapped tab and returns the former one, so a tap on the tab
            // already shown neither redraws nor counts a second step.
            widgetOf("tabItem", page.tab).onTap([this, tab = page.tab] {
                if (std::exchange(tab_, tab) != tab) showPage();
            });
        }
        const bool inReview = isUnderReview();
        // Hiding affects the tab items alone; the pages behind them are still wired by
        // buildGiftCode and buildBinding.
        widgetOf("tabItem", Tab::GIFT_CODE).setVisible(!inReview && !playerStatus().isOn(Switch::appstore));
        widgetOf("tabItem", Tab::BIND_PHONE).setVisible(!inReview);
        showPage();
    }

    void showPage() {
        // Visits every page so that the one left is hidden in the same pass. The step is recorded
        // once a call, for the page that matches tab_.
        for (const auto& [tab, step] : PAGES) {
            widgetOf("tabItem", tab).child("imgSelected").setVisible(tab == tab_);
            widgetOf("pnlContent", tab).setVisible(tab == tab_);
            if (tab == tab_) record(step);
        }
    }

    // Changes made here stay in nickname_ and avatar_ until btnSave sends both together.
    void buildProfile() {
        nickname_.watch(child<TextField>("boxNickname"));
        nickname_.accept(role_.getNickName());
        child<Text>("txtRoleId").setText(std::to_string(role_.getRoleId()));
        child<Text>("txtAccount").setText(modelOf<LoginCtrl>().getAccountName());
        showAvatar(avatarOrFirst(role_.getAvatar()));
        // avatar_ is read at the tap, not when the handler is made, so repeated taps move on from
        // the picture last shown.
        child<Button>("btnLeft").onTap([this] { showAvatar(avatarBeside(avatar_, -1)); });
        child<Button>("btnRight").onTap([this] { showAvatar(avatarBeside(avatar_, +1)); });
        onRecordedTap("btnRandName", Step::RANDOM_NAME, [this] { nickname_.accept(randomName()); });
        onRecordedTap("btnSave", Step::SAVE_CHANGE, [this] {
            // The check and the request both use the accepted name, not the raw text of the field.
            // With no accepted name the player gets a tip and nothing is sent, though the tap has
            // been counted.
            if (nickname_.accepted().empty()) return viewManager->showTip(_LANG("NICKNAME_IS_NULL"));
            ctrl_->changeRoleInfo(nickname_.accepted(), avatar_);
        });
    }

    void showAvatar(int avatar) {
        avatar_ = avatar;
        child<ImageView>("imgAvatar").setImage(avatarImage(avatar));
    }

    void buildGiftCode() {
        // With no message from the login model, the label keeps the text of the layout.
        if (const auto& message = modelOf<LoginCtrl>().getCodeStr()) child<HTMLLabel>("txtInfo1").setString(*message);
        auto& box = child<TextField>("boxGiftCode");
        // Shared by the clean button and the success event. The handlers keep a reference to the
        // field, so the layout's field must not be replaced while they are wired.
        const auto clear = [&box] { box.setText(""); };
        // Trimming happens on the way out, so spaces around a pasted code are not sent while the
        // box keeps them.
        onRecordedTap("btnEnterCode", Step::PASTE_CONFIRM,
                      [this, &box] { ctrl_->usePromoCode(std::string(trim(box.getText()))); });
        onRecordedTap("paste_btn", Step::PASTE, [&box] { box.setText(device().clipboard()); });
        child<Button>("clean_btn").onTap(clear);
        addModelEvent(RoleModel::EVENT_USE_GIFT_CODE_SUCCESS, clear);
    }

    void buildSound() {
        auto& sound = child<Slider>("sldSound");
        auto& music = child<Slider>("sldMusic");
        const Volumes stored = Volumes::stored();
        sound.setPercent(static_cast<float>(stored.sound));
        music.setPercent(static_cast<float>(stored.music));
        // Either slider stores both volumes, as they are kept as one value. The casts drop
        // fractions: 62.9 is stored as 62. store() keeps the choice for the next
        // Volumes::stored(), and apply() makes it count now.
        const auto takeVolumes = [&sound, &music] {
            const Volumes chosen{.sound = static_cast<int>(sound.percent()),
                                 .music = static_cast<int>(music.percent())};
            chosen.store();
            chosen.apply();
        };
        sound.onTap(takeVolumes);
        music.onTap(takeVolumes);

        child<Text>("txtVersion").setText(formatText(_LANG("SETTING_VERSION_TITLE"), Global::VERSION));
        auto& debug = child<Text>("txtDebug");
        debug.setVisible(playerStatus().isTrue(Switch::debug));
        const Platform platform = device().platform();
        if (platform == Platform::Android || platform == Platform::Ios) debug.setText("IMEI: " + device().identifier());
    }

    void buildBinding() {
        // The form needs the view, so it is made here and not with the members. It must exist
        // before showPhoneBound or a tap handler dereferences binding_.
        binding_.emplace(*this, app->lasting<SettingsCodePause>());
        onRecordedTap("btnGetVerify", Step::GET_CODE, [this] { binding_->askForCode(); });
        onRecordedTap("btnBind", Step::BIND_CONFIRM, [this] { binding_->bind(); });
        // A number bound earlier gives the same final look as the success event below, without the
        // tip and the celebration.
        if (role_.isBindPhone()) {
            showPhoneBound();
            hidePassword();
        }
        addModelEvent(RoleModel::EVENT_BIND_PHONE_SUCCESS, [this] {
            showPhoneBound();
            PhoneBindingForm::celebrate();
            onPasswordSet();
        });
        // This event comes from the login model, so listen names its source. It concerns the
        // password part alone and leaves the verification panel as it is.
        listen(modelOf<LoginCtrl>(), LoginModel::EVENT_BIND_TARVO_SUC, [this] { onPasswordSet(); });
    }

    void showPhoneBound() {
        child("pnlVerify").setVisible(false);
        child("boundPicture").setVisible(true);
        binding_->showBoundNumber();
    }

    void onPasswordSet() {
        viewManager->showTip(_LANG("SETTING_SET_PWD_SUCCESS"));
        hidePassword();
    }

    void hidePassword() {
        for (const char* name : {"pnlPwd", "txtPrompt", "btnBind"}) child(name).setVisible(false);
    }

    // Records before acting, so a tap counts even if the action then gives up, as saving does with
    // an empty nickname.
    void onRecordedTap(std::string_view button, int step, std::function<void()> action) {
        child<Button>(button).onTap([this, step, action = std::move(action)] {
            record(step);
            action();
        });
    }

    void record(int step) const { steps_->getModel().setDataByIdAndVal(step); }
    // The layout must name its widgets by prefix and tab number: a tab whose value is 3 gives
    // "tabItem3" and "pnlContent3".
    Widget& widgetOf(const char* prefix, Tab tab) {
        return child<Widget>(prefix + std::to_string(static_cast<int>(tab)));
    }

    const std::shared_ptr<RoleCtrl> ctrl_ = controller<RoleCtrl>();
    // Initialised from ctrl_, so it must stay declared after it.
    RoleModel& role_ = ctrl_->getModel();
    const std::shared_ptr<BuriedCtrl> steps_ = makeController<BuriedCtrl>(BuriedConst::idList::SETTING);
    Tab tab_;
    // A placeholder until buildProfile shows the role's own avatar.
    int avatar_ = 1;
    CheckedInput nickname_;
    // Empty until buildBinding fills it.
    std::optional<PhoneBindingForm> binding_;
};

const ViewRegistration<SettingView, SettingParams> registration{SETTING_VIEW};

}  // namespace
}  // namespace reef
