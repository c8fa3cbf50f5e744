#include "app/controllers/login_ctrl.h"
#include "app/global.h"
#include "app/models/login/login_const.h"
#include "app/models/login/stored_accounts.h"
#include "app/utils/res_path.h"
#include "app/utils/review_mode.h"
#include "app/views/login/login_params.h"
#include "app/views/view_manager.h"
#include "app/views/view_registry.h"
#include "engine/audio/audio.h"
#include "engine/system/key_value_store.h"
#include "engine/ui/button.h"

namespace reef {
namespace {

/// The version of the notices that this device has seen.
constexpr const char* SEEN_NOTICES_KEY = "announce";

/// The title screen, with the device's account and the start button. It gets a guest account for a new device, shows
/// notices that are new, and stores whichever account has last logged in.
class LoginView : public ViewBase {
public:
    static constexpr std::string_view LAYOUT_NAME = "login_view_1";

    LoginView() : ViewBase(LAYOUT_NAME) {}

private:
    void onCreate() override {
        initUI();
        initData();
        initEvent();
        initVersion();
    }

    void initUI() {
        audio().playMusic(resPath.getSound("bj2"));
        updateLayoutSize();
        child<Button>("btnStart").onTap([this] { handleStartGame(); });
        child<Button>("change_btn").onTap([] { viewManager->showView(CHANGE_COUNT_VIEW); });
        child<Button>("btnAnnouncement").onTap([] { viewManager->showView(ANNOUNCEMENT_VIEW); });
        child<Button>("disclaimer_btn").onTap([] { viewManager->showView(DISCLAIMER_VIEW); });
        child("btnAnnouncement").setVisible(app->cdnStatus);
        child("disclaimer_btn").setVisible(!global().isEnglish() && !isUnderReview());
        child("Text_1").setVisible(!global().isEnglish());
    }

    void initData() {
        const std::string account = storedAccounts::current().account;
        showAccount(account);
        if (account.empty()) ctrl_->getAccountAndPwd();
        // The lobby may make its once-per-login offer again.
        keyValueStore().setBool("isLoadMainRoom", false);
    }

    void initEvent() {
        setModel(login_);
        addModelEvent(LoginModel::EVENT_GET_PLAYER_STATUS_SUC, &LoginView::handleGetPlayerStatus);
        addModelEvent(LoginModel::EVENT_NOTICE_INFO, &LoginView::handleGetNoticeInfo);
        addModelEvent(LoginModel::EVENT_GET_ACCOUNT_PWD, &LoginView::setAccountAndPwd);
        addModelEvent(LoginModel::EVENT_AUTH, &LoginView::handleAuth);
        addModelEvent(LoginModel::EVENT_CHANGE_LOGIN_TYPE, &LoginView::handleChangeLoginType);
        addModelEvent(LoginModel::EVENT_CHANGE_COUNT, &LoginView::handleChangeCount);
        addModelEvent(LoginModel::EVENT_GET_ACCOUNT_PWD_BY_MSG, &LoginView::setAccountInfoByPhone);
        ctrl_->getPlayerStatus();
        ctrl_->getPayChoseInfo();
    }

    void initVersion() {
        child<Text>("txtVersion").setText("version : " + std::string(Global::VERSION));
        child<Text>("txtChannelId").setText("channelId : " + Json(global().CHANNEL_ID).asString());
        child<Text>("txtPid").setText("Pid : " + Json(global().PID).asString());
        child<Widget>("Panel_version").onTouch([this](const TouchEvent& touch) { onTouchShowVersion(touch); }, true);
    }

    void onExit() override {
        viewManager->close(ANNOUNCEMENT_VIEW);
        viewManager->close(DISCLAIMER_VIEW);
    }

    void onTouchShowVersion(const TouchEvent& touch) {
        if (touch.phase == TouchPhase::began) child("pnlVersionTexts").setVisible(true);
        if (touch.phase == TouchPhase::ended) child("pnlVersionTexts").setVisible(false);
    }

    void handleStartGame() {
        if (std::exchange(isLogining_, true)) return;
        const Credentials stored = storedAccounts::current();
        ctrl_->authLogin(stored.account, stored.pwd);
    }

    void handleGetPlayerStatus() {
        const bool hasNotices = !login_.getPlayerStatus().isOn(Switch::announce);
        child("btnAnnouncement").setVisible(hasNotices);
        hasNotices ? ctrl_->getNoticeInfo() : getLoginType(*ctrl_);
    }

    void handleGetNoticeInfo() {
        const auto& notices = login_.getNoticeInfo();
        if (!notices) return getLoginType(*ctrl_);
        if (keyValueStore().getInteger(SEEN_NOTICES_KEY) < notices->version || login_.checkMaintainNotice()) {
            viewManager->showView(ANNOUNCEMENT_VIEW, ReadingParams{[ctrl = ctrl_] { getLoginType(*ctrl); }});
        } else {
            getLoginType(*ctrl_);
        }
        keyValueStore().setInteger(SEEN_NOTICES_KEY, notices->version);
    }

    static void getLoginType(LoginCtrl& ctrl) {
        if (global().USE_SDK) ctrl.getLoginType();
    }

    void showAccount(const std::string& account) {
        child<Text>("account_text").setText(account);
        child<Button>("btnStart").setEnabled(!account.empty());
    }

    void setAccountAndPwd(const Credentials& credentials) {
        storedAccounts::setCurrent(credentials);
        showAccount(credentials.account);
    }

    void handleAuth(const Credentials& used) {
        if (!used.account.empty() && !used.pwd.empty()) setAccountAndPwd(used);
    }

    void handleChangeLoginType(bool status) { isLogining_ = status; }

    void handleChangeCount(const Credentials& typed) {
        viewManager->showView(LOGIN_INFO_SUC_TIP_VIEW, LoginSucParams{typed.account, typed.pwd});
    }

    void setAccountInfoByPhone(int errorCode) {
        if (errorCode != LoginConst::ErrorCode::EC_SUCCESS) return;
        viewManager->showView(GET_LOGIN_INFO_SUC_VIEW);
        viewManager->close(GET_LOGIN_INFO_VIEW);
    }

    const std::shared_ptr<LoginCtrl> ctrl_ = controller<LoginCtrl>();
    LoginModel& login_ = ctrl_->getModel();
    bool isLogining_ = false;
};

const ViewRegistration<LoginView> registration{LOGIN_VIEW};

}  // namespace
}  // namespace reef
