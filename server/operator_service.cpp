/*
 * Answers the web API's questions about review mode, switches, notices, pay channels and service
 * texts from the public members of `OperatorService`. The constructor words the texts in the
 * server's language and then registers the handlers. Those that report a member read it at each
 * request, so a changed member shows in the next reply.
 */
#include "server/operator_service.h"

#include "app/global.h"

namespace reef::server {
namespace {

const FeatureRegistration<OperatorService> registration;

constexpr Words WELCOME_TITLE{"欢迎", "Welcome"};
// Each `Words` holds the Chinese text first and the English second. The comma after the last
// Chinese piece parts them: without it the compiler would join both languages into one string.
constexpr Words WELCOME{
    "<font color=#ffe27a>欢迎来到 Reefshot！</font><br />"
    "点击海面即可开炮。炮倍越高，奖励越多；鱼越大，越值钱。别忘了到邮箱领取见面礼。",
    "<font color=#ffe27a>Welcome to Reefshot!</font><br />"
    "Tap the sea to fire. A stronger cannon wins more, and the grander the fish, the more it pays. "
    "A welcome gift is waiting in your mail."};
constexpr Words ACCOUNT_TITLE{"账号", "Account"};
constexpr Words ACCOUNT{
    "<font color=#ffe27a>保护好你的账号</font><br />"
    "游客账号只保存在这台设备上。绑定手机号后，换了设备或忘了密码都能找回。客服绝不会向你索要密码。",
    "<font color=#ffe27a>Keep your account safe</font><br />"
    "A guest account lives on this device only. Bind a phone number, and you can get it back anywhere. "
    "Our staff will never ask for your password."};
constexpr Words FAIR_PLAY_TITLE{"公约", "Fair Play"};
constexpr Words FAIR_PLAY{
    "<font color=#ffe27a>文明游戏</font><br />"
    "请友善对待同桌的玩家。使用外挂或买卖金币的账号将被封禁。玩得开心，也记得休息。",
    "<font color=#ffe27a>Play fair</font><br />"
    "Be kind to the players at your table. Accounts that cheat or trade gold are banned. "
    "Have fun, and take a break now and then."};
// Both languages give the same points in the same order, so a change to one needs its match in the
// other.
constexpr Words CUSTOMER_SERVICE{
    "<font color=#ffe27a>联系我们</font><br />"
    "邮箱：support@reefshot.example<br />"
    "每天 9:00 - 21:00 回复。<br />"
    "<font color=#ffe27a>来信请写明</font><br />"
    "角色 ID（个人资料中）<br />"
    "发生的时间和房间<br />"
    "截图更好<br />"
    "<font color=#ffe27a>常见问题</font><br />"
    "充值未到账：请重新登录，五分钟后仍未到账再来信。<br />"
    "忘记密码：在登录页切换账号，用绑定的手机找回。<br />"
    "掉线后金币：每一炮和每一次捕获都以服务器为准，重新登录即可看到。",
    "<font color=#ffe27a>Contact us</font><br />"
    "Mail: support@reefshot.example<br />"
    "We answer daily, 9:00 to 21:00.<br />"
    "<font color=#ffe27a>Please tell us</font><br />"
    "your role ID, from the profile<br />"
    "when it happened, and in which room<br />"
    "a screenshot helps<br />"
    "<font color=#ffe27a>Common questions</font><br />"
    "A top-up has not arrived: log in again, and write if it is still missing after five minutes.<br />"
    "Forgot the password: switch account on the login screen and reset it with the bound phone.<br />"
    "Gold after a lost connection: the server keeps every shot and catch; log in again to see it."};
constexpr Words COUPON{"兑换码随活动发放，请留意公告。", "Gift codes come with our events: watch the notices."};

}  // namespace

OperatorService::OperatorService(LocalServer& server) : Feature(server), reviewVersion(Global::VERSION) {
    // Each run replaces these members whole, so a notice or text that was set by hand before it is
    // lost.
    keepWorded([this] {
        // The three notices are listed to clients in this order, each as type, title and content.
        // With version 1 rather than 0, a new device shows them by itself.
        notices = {1,
                   {{NoticeType::NORMAL, say(WELCOME_TITLE), say(WELCOME)},
                    {NoticeType::NORMAL, say(ACCOUNT_TITLE), say(ACCOUNT)},
                    {NoticeType::NORMAL, say(FAIR_PLAY_TITLE), say(FAIR_PLAY)}}};
        customerText = say(CUSTOMER_SERVICE);
        couponMessage = say(COUPON);
    });
    onWeb("getCdnStatus", [this](const HttpRequest&) {
        return Json::object({{"cdnStatus", cdnStatus}, {"version", reviewVersion}});
    });
    // The key is whatever version the client sent, and the value is the same for all:
    // versionCode=1.2 is answered with "1.2" holding `switches`. A request without that field gets
    // an empty key.
    onWeb("getSwitchStatus", [this](const HttpRequest& request) {
        return Json::object({{request.text("versionCode"), switches}});
    });
    onWeb("getNoticeInfo", &OperatorService::getNoticeInfo);
    // The ids go out as one string that spells a list, not as a JSON array, so a new value must
    // keep that form.
    onWeb("getChargeConfig", [this](const HttpRequest&) { return Json::object({{"chargeids", chargeIds}}); });
    onWeb("getCustomerCenter", [this](const HttpRequest&) { return Json::object({{"content", customerText}}); });
    onWeb("getCouponMsg", [this](const HttpRequest&) { return Json::object({{"message", couponMessage}}); });
    onWeb("getLoginType", [this](const HttpRequest&) { return Json::object({{"isQQWeixinLogin", isQQWeixinLogin}}); });
    onWeb("getDownUrl", [](const HttpRequest&) {
        return Json::object({{"flag", static_cast<int>(DownType::Flag::CLOSED)}, {"downloadUrl", ""}});
    });
    // These client reports are acknowledged with an empty reply, and what they carry is neither
    // read nor kept.
    for (const char* log : {"loginInfoLog", "setLastServer", "accountStepLog", "saveDeviceToken"}) {
        onWeb(log, [](const HttpRequest&) { return ApiReply(); });
    }
}

ApiReply OperatorService::getNoticeInfo(const HttpRequest&) {
    Json list = Json::array();
    // The list is built anew for each request, with the type as its number. With no notices it is
    // an empty array, still beside the version.
    for (const Notice& notice : notices.announce) {
        list.push(Json::object(
            {{"type", static_cast<int>(notice.type)}, {"title", notice.title}, {"content", notice.content}}));
    }
    return Json::object({{"version", notices.version}, {"announce", list}});
}

}  // namespace reef::server
