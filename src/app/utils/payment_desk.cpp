/*
 * Turns calls to the native part into payment sheets and turns the player's choice into an answer.
 * `take` sorts a call by class, method and argument count into a `Payment`, `ask` puts up its
 * sheet, and `describe` fills in the item once it is known. Pay, Cancel and the back key all end
 * in the sheet's `close`, which passes the choice to `answer`. From there a payment with a
 * callback gets a receipt, while one with an order id is posted to the settling address. `shown_`
 * ties these steps together, since the back key finds the latest sheet there.
 */
#include "app/utils/payment_desk.h"

#include <fmt/format.h>

#include "app/global.h"
#include "app/models/pay/pay_tables.h"
#include "app/models/shop/shop_tables.h"
#include "app/utils/lang.h"
#include "app/utils/table.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/input/back_key.h"
#include "engine/scene/node.h"
#include "engine/system/url.h"
#include "engine/ui/button.h"
#include "engine/ui/layout/layout_library.h"
#include "engine/ui/panel.h"
#include "engine/ui/text.h"
#include "utils/http/http.h"
#include "utils/json.h"

namespace reef {
namespace {

/// Above every layer of the game, as a system sheet is.
constexpr int SHEET_Z = 100000;

// `ask` and `describe` look up `txtWhat`, `btnPay` and `btnCancel` by name, so a renamed element
// must be renamed there too.
constexpr std::string_view SHEET_LAYOUT = R"(<layout background="#00000099" touch="true">
  <panel name="sheet" style="window" size="460 280" bottom="0">
    <text text="Local payment desk · 本地支付" style="title" top="22"/>
    <text name="txtWhat" style="body" top="74" left="30" right="30" align="center" wrap="true"/>
    <text text="No money changes hands here. · 不会真正扣款" style="quiet" top="156"/>
    <row bottom="26" gap="40">
      <button name="btnCancel" style="button.other" text="Cancel 取消"/>
      <button name="btnPay" style="button.main" text="Pay 支付"/>
    </row>
  </panel>
</layout>)";

/// The item of the App Store's product.
int itemOfProduct(std::string_view product) {
    // The first matching row wins. The 0 for an unknown product makes `describe` leave the sheet
    // with the product's name alone.
    for (const PayConfigRow& row : _CONFIG<PayConfigRow>()) {
        if (row.isAppstore && row.appfeeid == product) return row.itemId;
    }
    return 0;
}

/// The item's name and its price as the shop shows it. A yuan price that is no whole number, as the small first
/// charge's, is the server's.
std::string itemLine(int itemId, double yuan) {
    const ShopRow* row = findShopItem(itemId);
    if (row == nullptr) return fmt::format("#{}", itemId);
    const Global& settings = global();
    // The shop's own label is kept when the amount is 0, which is what `describe` passes when no
    // server was asked. With a row price of 1 and 0.5 from the server, the line shows 0.5 and the
    // unit.
    const bool serversYuan = !settings.isYinni() && !settings.isGoogle() && yuan > 0 && yuan != row->price;
    return fmt::format("{} · {}", row->name,
                       serversYuan ? fmt::format("{:g}{}", yuan, _LANG("SHOP_BUY_UNIT")) : regionalPriceLabel(*row));
}

/// The query field of a URL, or "".
std::string queryField(std::string_view url, std::string_view name) {
    // A URL that does not parse, has no query or lacks the field gives an empty order id, for
    // which `answer` posts nothing.
    const auto parsed = Url::parse(url);
    if (!parsed || !parsed->query) return {};
    for (const auto& [field, value] : decodeForm(*parsed->query)) {
        if (field == name) return value;
    }
    return {};
}

}  // namespace

PaymentDesk::PaymentDesk(std::string settleUrl) : settleUrl_(std::move(settleUrl)), http_(std::make_unique<Http>()) {
    nativeBridge().setHandler([this](const NativeCall& call) { return take(call); });
    // Heard before the game's own listener, which is added when the game starts, after the desk.
    listen(backKey(), BackKey::RELEASED, [this](const NoData&, Dispatch& dispatch) {
        // A sheet that went with its scene takes the key no longer.
        std::erase_if(shown_, [](const auto& entry) { return entry.second.sheet.expired(); });
        // With no sheet up the event is not stopped, so the game's own listener still gets the
        // key.
        if (shown_.empty()) return;
        dispatch.stop();
        // Copied out of the map, because `close` erases the entry that holds this function while
        // it is running.
        const auto cancel = shown_.rbegin()->second.cancel;
        cancel();
    });
}

PaymentDesk::~PaymentDesk() {
    // The handler captures `this`, so it must not outlive the desk.
    nativeBridge().setHandler({});
}

// The branches run in order, and the five-argument one accepts any remaining method name, so a
// more specific call has to be tested before it. There the amount "1250" is shown as 12.50 yuan.
std::optional<std::string> PaymentDesk::take(const NativeCall& call) {
    const auto& args = call.arguments;
    // A missing argument reads as an empty string, so branches that do not check the count can
    // still ask for an index.
    const auto arg = [&args](std::size_t index) { return index < args.size() ? args[index] : std::string(); };
    if (call.className == "StorePayHelper" && call.method == "sharedInstance") {
        ask({.what = fmt::format("App Store: {}", arg(0)),
             .callback = call.callback,
             .product = arg(0),
             .itemId = itemOfProduct(arg(0))});
    } else if (call.className == "PayHelper" && call.method == "googlePay") {
        ask({.what = fmt::format("Google Play: {}", arg(0)), .orderId = arg(2)});
    } else if (call.className == "PayHelper" && call.method == "aliPay" && args.size() == 1) {
        // Alipay's single argument is a URL that carries the order id in its query.
        ask({.what = "Alipay", .orderId = queryField(arg(0), "cpOrderId")});
    } else if (call.className == "PayHelper" && call.method == "wxPay" && args.size() == 4) {
        ask({.what = "WeChat Pay", .orderId = arg(2)});
    } else if (call.className == "PayHelper" && args.size() == 5) {
        // The pay window's own channels: order id, name, description, version and the amount in fen.
        ask({.what = fmt::format("{}: {}, {:.2f} yuan", call.method, arg(1), std::atoi(arg(4).c_str()) / 100.0),
             .orderId = arg(0)});
    } else {
        logInfo("no native part to take {}.{}", call.className, call.method);
    }
    // The result of a payment comes later, through the callback or the server, so no call gets a
    // value at once.
    return std::nullopt;
}

void PaymentDesk::ask(Payment payment) {
    Node* scene = engine().scene();
    // Without an address nothing is posted either. With an address but no scene to hold a sheet,
    // the server is still told of the cancel.
    if (settleUrl_.empty() || scene == nullptr) return answer(payment, false);
    Ref<Panel> sheet = layouts().parse(SHEET_LAYOUT, "payment desk");
    sheet->child<Text>("txtWhat").setText(payment.what);
    Panel& shown = scene->addChild(sheet, SHEET_Z);
    // Numbers only grow, so the last entry of the map is the sheet shown last, the one the back
    // key declines.
    const int number = ++sheetsShown_;
    // Holds its own copy of the payment, since the parameter is gone by the time a button is
    // tapped.
    const auto close = [this, &shown, payment, number](bool pay) {
        shown_.erase(number);
        shown.removeFromParent();
        answer(payment, pay);
    };
    shown_[number] = {.sheet = shown.watch(), .cancel = shown.guard([close] { close(false); })};
    shown.child<Button>("btnPay").onTap(guard([close] { close(true); }));
    shown.child<Button>("btnCancel").onTap(guard([close] { close(false); }));
    describe(shown, payment);
}

void PaymentDesk::describe(Node& sheet, const Payment& payment) {
    // Builds the whole text anew from the copied first line, so nothing is appended twice.
    const auto show = [&sheet, what = payment.what](int itemId, double yuan) {
        sheet.child<Text>("txtWhat").setText(what + "\n" + itemLine(itemId, yuan));
    };
    if (payment.itemId != 0) return show(payment.itemId, 0);
    if (settleUrl_.empty() || payment.orderId.empty()) return;
    http_->get(fmt::format("{}?cpOrderId={}", settleUrl_, payment.orderId),
               sheet.guard([show](int status, const std::string& body) {
                   // A body that is no JSON becomes an empty value. Then, as with a failed status
                   // or an item id of 0, the sheet keeps its first line and can still be answered.
                   const Json order = Json::parse(body).value_or(Json());
                   if (status == 200 && order["itemId"].asInt() != 0)
                       show(order["itemId"].asInt(), order["price"].asDouble());
               }),
               {{"Accept", "application/json"}});
}

void PaymentDesk::answer(const Payment& payment, bool pay) {
    if (payment.callback) {
        // A store answers later, never inside the call that asked.
        const std::string receipt =
            pay ? Json::object({{"product", payment.product}, {"transaction", ++receipts_}}).dump() : "";
        // Captures values instead of `payment`, a reference that may have ended when this runs. A
        // declined payment hands over an empty receipt.
        after(0, [callback = payment.callback, pay, receipt] { callback(pay, receipt); });
        return;
    }
    if (settleUrl_.empty() || payment.orderId.empty()) return;
    http_->post(settleUrl_, encodeForm({{"cpOrderId", payment.orderId}, {"answer", pay ? "pay" : "cancel"}}),
                [](int status, const std::string&) {
                    if (status != 200) logInfo("the payment desk's answer failed with status {}", status);
                });
}

}  // namespace reef
