/*
 * Shows the goods of the exchange shop and takes orders for them. onCreate prepares the labels and
 * buttons, registers the listeners and then asks for the goods. showGoods builds a cell for each
 * item and notes it in cells_, where onPicture finds it when its picture arrives. A tap on a
 * cell's button goes to buy, which checks the player's phone binding and balance before it asks
 * for confirmation. Alongside, steps_ is told of the opening, the taps on goods and the closing.
 */
#include "app/controllers/buried_ctrl.h"
#include "app/controllers/fund_ctrl.h"
#include "app/controllers/login_ctrl.h"
#include "app/controllers/role_ctrl.h"
#include "app/models/catalogues.h"
#include "app/utils/lang.h"
#include "app/views/common_view/html_label.h"
#include "app/views/common_view/popup_view.h"
#include "app/views/fund/prize_picture.h"
#include "app/views/setting/setting_params.h"
#include "app/views/view_manager.h"
#include "app/views/view_registry.h"
#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace reef {
namespace {

using Step = BuriedConst::exchange;

constexpr int COLUMNS = 4;
constexpr float GAP_Y = 10;
constexpr float MARGIN = 20;
constexpr float BALANCE_FONT = 22;
constexpr float BALANCE_GAP = 16;

/// The exchange shop: goods for treasure cards at fixed prices, four to a row.
class ExchangeView : public PopupView {
public:
    static constexpr std::string_view LAYOUT_NAME = "exchange_view";

    ExchangeView()
        : PopupView({.size = {820, 430}, .title = _LANG("EXCHANGE_TITLE"), .isBlankClose = true}, LAYOUT_NAME) {}

    void onClose() override { steps_->getModel().setDataByIdAndVal(Step::CLOSE); }

private:
    void onCreate() override {
        steps_->getModel().setDataByIdAndVal(Step::CLICK_ICON);
        child<Text>("txtTip").setText(_LANG("EXCHANGE_SHOP_TIP"));
        Node& address = child("btnAddress");
        address.child<Text>("txtBtn").setText(_LANG("EXCHANGE_SHOP_BTN_ADDRESS"));
        child<Button>("btnAddress").onTap([] { viewManager->showView(EXCHANGE_CONTACT_VIEW); });
        child("btnRecord").child<Text>("txtBtn").setText(_LANG("EXCHANGE_SHOP_BTN_RECORD"));
        child<Button>("btnRecord").onTap([] { viewManager->showView(EXCHANGE_RECORDS_VIEW); });
        child<Button>("btn_help").onTap([] { viewManager->showView(FUND_HELP_VIEW); });

        auto& balance = child("pnlInfo").addChild(create<HTMLLabel>(HTMLLabelParams{.fontSize = BALANCE_FONT}));
        balance.setName("txtBalance");
        // With the anchor at the left middle, the position below is the label's left edge: 16 past
        // the address button and level with it, however long the text grows.
        balance.setAnchor({0, 0.5f});
        balance.setPosition(address.bounds().right() + BALANCE_GAP, address.position().y);
        // Must be set before showBalance, which uses it unchecked, and so before the listeners
        // that call it.
        balance_ = &balance;
        showBalance();

        setModel(ctrl_->getModel());
        addModelEvent(FundModel::EVENT_DOWNLOAD_IMAGE, &ExchangeView::onPicture);
        addModelEvent(FundModel::EVENT_EXCHANGE_DATA, &ExchangeView::showGoods);
        addModelEvent(FundModel::EVENT_EXCHANGE_SUC, [this](int) { showBalance(); });
        // The balance comes by the player record's own push, which may follow the reply.
        listen(modelOf<RoleCtrl>(), RoleModel::EVENT_UPDATE_TREASURE, [this] { showBalance(); });
        // Comes after the listeners, so that the reply and the pictures that follow it are not
        // missed.
        ctrl_->getExchangeItemInfos();
    }

    void onExit() override {
        steps_->behaviorRecord();
        PopupView::onExit();
    }

    void showBalance() {
        balance_->setString(formatText(_LANG("EXCHANGE_ROLE_TREASURE"), countOf(modelOf<RoleCtrl>().getTreasure())));
    }

    void showGoods(const std::vector<ExchangeItem>& items) {
        auto& grid = child<ScrollView>("listExchange");
        const auto& model = child<Widget>("pnlExchangeItem");
        const Size cell = model.size();
        const float pitch = cell.height + GAP_Y;
        // Division rounded up: 9 items give (9 + 3) / 4 = 3 rows, and 8 give 2.
        const int rows = (static_cast<int>(items.size()) + COLUMNS - 1) / COLUMNS;
        const float needed = static_cast<float>(rows) * pitch + MARGIN;
        // The content is only ever enlarged here. A short list keeps the present height, and since
        // the rows are placed down from that height, they still begin at the top.
        if (!items.empty() && grid.contentSize().height < needed)
            grid.setContentSize({grid.contentSize().width, needed});
        const float height = grid.contentSize().height;
        for (std::size_t k = 0; k < items.size(); ++k) {
            const ExchangeItem& item = items[k];
            Ref<Widget> made = model.clone();
            made->setName("pnlExchangeItem" + std::to_string(k + 1));
            made->setVisible(true);
            const std::size_t row = k / COLUMNS;
            // y counts upwards, so row 0 gets the highest value. With cells 100 high, the pitch is
            // 110 and three rows need 350: row 0 lies at 240 and row 2 at 20, which is the margin
            // left below.
            made->setPosition(static_cast<float>(k % COLUMNS) * cell.width,
                              height - static_cast<float>(row + 1) * pitch);
            made->child<Text>("txtName").setText(item.title);
            made->child<Text>("txtPrice").setText(countOf(item.price));
            // The item is captured by value, because the tap comes long after the event's list may
            // be gone.
            made->child<Button>("btnBuy").onTap([this, item] { buy(item); });
            // Noted before the picture is asked for, so that onPicture can find the cell however
            // soon the picture comes.
            cells_[item.itemId] = {&grid.addChild(made), item};
            prize_picture::load(*made, *ctrl_, item.itemId, item.image, item.md5);
        }
    }

    void onPicture(const FundImageRequest& picture) {
        if (!picture.itemId) return;
        const auto cell = cells_.find(*picture.itemId);
        // Pictures for items not shown here are passed over, as is one whose md5 differs from that
        // of the item now in the cell.
        if (cell == cells_.end() || cell->second.item.md5 != picture.md5) return;
        prize_picture::show(*cell->second.widget, *ctrl_, picture.md5);
    }

    // The checks run in a fixed order: a missing phone binding, where binding is asked for, ends
    // the attempt before the balance is looked at. A price equal to the balance passes. The order
    // itself is sent only from the confirmation's handler.
    void buy(const ExchangeItem& item) {
        steps_->getModel().setDataByIdAndVal(Step::GOODS);
        if (LoginModel::getBindStatus() && !modelOf<RoleCtrl>().isBindPhone()) {
            viewManager->alert({.type = AlertViewType::CONFIRM,
                                .title = _LANG("FUND_TITLE"),
                                .content = _LANG("FUND_JOIN_BIND_PHONE"),
                                .buttons = {{.handler = [] {
                                    viewManager->showView(SETTING_VIEW,
                                                          SettingParams{.index = SettingConst::Tab::BIND_PHONE,
                                                                        .bindSource = "exchangeBind"});
                                }}}});
            return;
        }
        if (item.price > modelOf<RoleCtrl>().getTreasure()) return viewManager->showTip(_LANG("FUND_JOIN_NOT_ENOUGH"));
        viewManager->alert({.type = AlertViewType::CONFIRM,
                            .title = _LANG("EXCHANGE_TITLE"),
                            .content = formatText(_LANG_COUNT("EXCHANGE_BUY_CONFIRM", item.price), item.price,
                                                  escapeMarkup(item.title)),
                            .buttons = {{.handler = guard([this, id = item.itemId] { ctrl_->exchange(id); })}}});
    }

    struct Cell {
        // Points to the copy added to the grid, so it is good only while that copy stays there.
        Widget* widget = nullptr;
        ExchangeItem item;
    };

    const std::shared_ptr<FundCtrl> ctrl_ = controller<FundCtrl>();
    const std::shared_ptr<BuriedCtrl> steps_ = makeController<BuriedCtrl>(BuriedConst::idList::EXCHANGE);
    std::map<int, Cell> cells_;
    HTMLLabel* balance_ = nullptr;
};

const ViewRegistration<ExchangeView> registration{EXCHANGE_VIEW};

}  // namespace
}  // namespace reef
