/*
 * Draws the shop from the shop model and the role's guns. onCreate builds the tabs, listens and
 * then asks ctrl_ for data; the cards are made when the shop info event arrives or another tab is
 * chosen. buildList drops every card and countdown and starts afresh, while the other events
 * change the cards in place. tab_ decides how a row is cast and what state it can have, so it must
 * be set before a rebuild. Tap handlers and countdowns keep item ids and look the card up on use,
 * because a rebuild removes the old ones.
 */
#include <algorithm>
#include <cmath>
#include <map>

#include "app/controllers/activity_ctrl.h"
#include "app/controllers/buried_ctrl.h"
#include "app/controllers/game_ctrl.h"
#include "app/controllers/login_ctrl.h"
#include "app/controllers/role_ctrl.h"
#include "app/controllers/shop_ctrl.h"
#include "app/global.h"
#include "app/models/catalogues.h"
#include "app/my_app.h"
#include "app/utils/lang.h"
#include "app/views/catch_fish/catch_fish_ui.h"
#include "app/views/catch_fish/main_icon.h"
#include "app/views/common_view/html_label.h"
#include "app/views/shop/shop_left_time.h"
#include "app/views/view_manager.h"
#include "app/views/view_registry.h"
#include "engine/actions/actions.h"
#include "engine/actions/easing.h"
#include "engine/base/format.h"
#include "engine/system/device.h"
#include "engine/time/device_clock.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"

namespace reef {
namespace {

using ShopConst::State;
using ShopConst::Tab;
using Steps = BuriedConst::shop;

constexpr float SLIDE_SECONDS = .25F;
constexpr float SLIDE_STAGGER = .1F;
constexpr float SLIDE_DISTANCE = 700;
constexpr float NEW_SIGN_SCALE = .85F;
/// How long the row takes to glide on by a card when the arrow beside it is tapped.
constexpr float PAGE_SECONDS = .3F;
const Color EQUIPPED_CAPTION{230, 240, 250};
const Color EQUIPPED_OUTLINE{6, 35, 79};

/// The step that a purchase of the item counts, if any.
std::optional<int> purchaseStepOf(int itemId, Tab tab) {
    static const std::map<int, int> steps{
        {101, Steps::RECHARGE_10},   {102, Steps::RECHARGE_50}, {103, Steps::RECHARGE_100}, {104, Steps::RECHARGE_500},
        {105, Steps::RECHARGE_1000}, {201, Steps::SUPER_168},   {202, Steps::SUPER_198}};
    // Item 106 counts as the month card on the gold tab alone; the ids in the map are matched
    // whatever the tab.
    if (itemId == 106 && tab == Tab::GOLD) return Steps::GOLD_MONTH_CARD;
    const auto step = steps.find(itemId);
    return step != steps.end() ? std::optional(step->second) : std::nullopt;
}

int tabStepOf(Tab tab) {
    switch (tab) {
        case Tab::GIFT: return Steps::SUPER_GIFT;
        case Tab::GUN: return Steps::GUN;
        default: return Steps::GOLD;
    }
}

/// Whether the battle's icon bar shows the icon, so that its screen may be entered from here.
bool battleShowsIcon(std::string_view name) {
    // Without a battle there is no icon bar to ask, and the answer is no.
    if (controller<GameCtrl>()->getCatchFishView() == nullptr) return false;
    // The cast gives null both when no such view exists and when it is of another type, so the one
    // check below covers both.
    const auto* hud = dynamic_cast<const CatchFishUI*>(viewManager->getViewByName(CATCH_FISH_UI));
    const Node* icon = hud != nullptr ? hud->getIconByName(name) : nullptr;
    return icon != nullptr && icon->isVisible();
}

/// Whether the pack state marks the item bought; not before the state has come.
bool isBought(const std::vector<msg::shop::PackStatus>& packs, int id) {
    const auto pack = std::ranges::find(packs, id, &msg::shop::PackStatus::shopIndex);
    return pack != packs.end() && pack->status;
}

/// One item of the current tab.
struct ShopCard {
    // Not owned: the node belongs to the list and the row to the catalogue. The node is gone once
    // the list is emptied, so buildList clears the cards along with it.
    Widget* node = nullptr;
    const ShopRow* row = nullptr;
    // The state last drawn by showState; act() decides by it.
    State state = State::BUY;

    // The tab tells the row's real type, and the static_cast relies on it. Pass the tab for which
    // the card was made, which is tab_ while the card is in cards_.
    const ShopGunRow* gun(Tab tab) const { return tab == Tab::GUN ? static_cast<const ShopGunRow*>(row) : nullptr; }
    bool isMonthCard(Tab tab) const { return tab == Tab::GOLD && static_cast<const ShopGoldRow*>(row)->isMonthCard(); }
    /// A gold pack whose description offers a bonus on the first purchase.
    bool offersFirstBonus(Tab tab) const {
        return tab == Tab::GOLD && !static_cast<const ShopGoldRow*>(row)->firstBuy.empty();
    }
};

/// The shop: its tabs on the left, the chosen tab's items as a row of cards. A card buys its item, equips an owned
/// gun or leads to where a gun is won; timed guns count down on their cards, and the month card shows its days.
class ShopView : public ViewBase {
public:
    static constexpr std::string_view LAYOUT_NAME = "new_shop_view";

    explicit ShopView(const ShopParams& params) : ViewBase(LAYOUT_NAME), tab_(params.tab) {}

private:
    void onCreate() override {
        steps_->getModel().setDataByIdAndVal(Steps::CLICK_ICON);
        enableMask(true);
        child<Button>("Button_close").onTap([this] { leave(); });
        // A row wider than the window shows an arrow while more cards lie to its right.
        list().onScroll([this] { child("btnMore").setVisible(list().range().x - list().offset().x > 1); });
        child<Button>("btnMore").onTap([this] { showNextCard(); });
        const auto& info = shop().getShopInfo();
        // Tab numbers are places in the shop info counted from 1. With three entries, 1 to 3 pass
        // and 0 or 4 falls back to gold. This comes before buildTabs, which already uses tab_ to
        // mark the chosen tab.
        if (static_cast<int>(tab_) <= 0 || static_cast<std::size_t>(tab_) > info.size()) tab_ = Tab::GOLD;
        buildTabs();

        // The listeners are all in place before the requests at the end of onCreate, so an answer
        // is not missed however early it comes.
        setModel(shop());
        addModelEvent(ShopModel::EVENT_GET_SHOP_INFO, [this] { buildList(); });
        addModelEvent(ShopModel::EVENT_UPDATE_SHOP_ITEM_STATE, [this] { refreshStates(); });
        addModelEvent(ShopModel::EVENT_GET_MONTH_CARD_DAY, [this] { showMonthCardDays(); });
        RoleModel& role = modelOf<RoleCtrl>();
        listen(role, RoleModel::EVENT_GET_ACTIVITY_GUN, [this] { redoCountdowns(); });
        listen(role, RoleModel::EVENT_ACTIVITY_GUN_END, [this](int gunId) { endCountdown(gunId); });
        every(1, [this] {
            // A countdown may end others' by changing the cards; run a copy.
            const auto countdowns = countdowns_;
            // An entry erased during the pass is still called from the copy, so a tick has to cope
            // with a card that is gone or already cleared.
            for (const auto& [gunId, tick] : countdowns) tick();
        });

        ctrl_->getShopInfo();
        ctrl_->getMonthCardDays();
        ctrl_->getGiftInfoList();
    }

    // The flag keeps the closing step from being counted again if this runs twice.
    void onClose() override {
        if (!closingRecorded_) steps_->getModel().setDataByIdAndVal(Steps::CLOSE);
        closingRecorded_ = true;
        steps_->behaviorRecord();
    }

    /// Every way out counts one step.
    void leave() { close(); }

    ShopModel& shop() const { return ctrl_->getModel(); }
    ListView& list() { return child<ListView>("item_list"); }

    void showNextCard() {
        // One step is a card and the gap after it. With 200 and 10, an offset of 420 would go to
        // 630, but a range of 500 stops it at 500, the end of the row.
        const float card = child<Widget>("item_layout").size().width + list().itemFlow().gap.x;
        list().scrollTo({std::min(list().offset().x + card, list().range().x), 0}, PAGE_SECONDS);
    }

    void buildTabs() {
        auto& holder = child<Widget>("tab_layout");
        const auto& model = child<Widget>("tabItem");
        std::vector<const ShopTabEntry*> shown;
        for (const ShopTabEntry& entry : shop().getShopInfo()) {
            // An entry tied to an activity is listed while that activity is open; one without an
            // activity is listed in any case.
            if (!entry.activityId || modelOf<ActivityCtrl>().isOpen(*entry.activityId)) shown.push_back(&entry);
        }
        // The visible tabs are gathered first because the placing below depends on how many there
        // are.
        for (const ShopTabEntry* entry : shown) {
            Ref<Widget> tab = model.clone();
            tab->setName("tabItem" + std::to_string(static_cast<int>(entry->index)));
            tab->setVisible(true);
            tab->child<Text>("tab_txt").setText(entry->name);
            tab->child<Button>("select_btn").onTap([this, index = entry->index] { chooseTab(index); });
            if (entry->state == "hot") {
                auto& hot = tab->add<ImageView>("shop/hot.png");
                hot.setPosition({model.size().width - 10, model.size().height - 8});
            }
            // Each tab keeps its own place, so a hidden tab leaves a gap; a lone tab stands first.
            const int place = shown.size() == 1 ? 1 : static_cast<int>(entry->index);
            // Places count down from the top edge. In a holder 400 high with tabs of 60, place 1
            // is at 334 and place 2 at 268.
            tab->setPosition({0, holder.size().height - place * (model.size().height + 6)});
            // tabs_ keeps a plain pointer; the Ref holds the clone until the holder takes it on
            // the next line.
            tabs_.emplace_back(entry->index, tab.get());
            holder.addChild(tab);
        }
        showTabs();
    }

    // Also counts the tab's step, so opening the shop counts the tab it opens on.
    void showTabs() {
        for (const auto& [index, tab] : tabs_) {
            tab->child("select_img").setVisible(index == tab_);
            tab->child("normal_img").setVisible(index != tab_);
        }
        steps_->getModel().setDataByIdAndVal(tabStepOf(tab_));
    }

    void chooseTab(Tab index) {
        // A second tap on the chosen tab neither rebuilds the row nor counts a step.
        if (index == tab_) return;
        // Set first, since both calls below read tab_.
        tab_ = index;
        showTabs();
        buildList();
    }

    // Tab numbers start at 1 and the vector at 0. at() throws if the shop info has no such entry.
    const ShopTabEntry& entry() const { return shop().getShopInfo().at(static_cast<std::size_t>(tab_) - 1); }

    bool isShown(const ShopRow& row) const {
        // Filtering concerns the gold tab alone, and only while cdnStatus is set; otherwise every
        // row is shown.
        if (tab_ != Tab::GOLD || !app->cdnStatus) return true;
        const auto& gold = static_cast<const ShopGoldRow&>(row);
        // A row carries two types, and the region decides which one counts.
        const int type = global().isYinni() ? gold.item_type_idr : gold.item_type;
        return type != ShopGoldRow::APP_STORE_ITEM;
    }

    // Runs for new shop info as well as for a change of tab, so it must leave nothing behind from
    // the former row.
    void buildList() {
        list().removeAllItems();
        list().scrollToStart();
        // The countdowns and cards refer to the items just removed, so both go before new ones are
        // made.
        countdowns_.clear();
        cards_.clear();
        std::vector<const ShopRow*> rows;
        for (const auto& [id, row] : entry().config) {
            if (isShown(*row)) rows.push_back(row);
        }
        // Sorts by regional rank, then by id among equal ranks: (1, 205) comes before (2, 101).
        std::ranges::stable_sort(rows, [](const ShopRow* a, const ShopRow* b) {
            return std::pair(regionalRank(*a), a->id) < std::pair(regionalRank(*b), b->id);
        });
        // All cards are made before any countdown starts. startCountdown ticks at once and finds
        // its card through cards_, so the card must already be there, and the references must not
        // be moved by a growing vector.
        for (std::size_t i = 0; i < rows.size(); ++i) cards_.push_back(makeCard(*rows[i], i));
        for (ShopCard& card : cards_) {
            showState(card);
            startCountdown(card);
        }
        // The number of days may have come before these cards existed, so it is written again.
        showMonthCardDays();
    }

    // Fills in what does not change with the state. The price, the equipped look and the countdown
    // follow in showState and startCountdown.
    ShopCard makeCard(const ShopRow& row, std::size_t position) {
        Ref<Widget> node = child<Widget>("item_layout").clone();
        node->setName("item_" + std::to_string(row.id));
        node->setVisible(true);
        ShopCard card{node.get(), &row};
        // Read from a fresh clone, before showState can recolour the caption, so it is the
        // layout's own look.
        captionStyle_ = node->child<Button>("buy_btn").caption().style();
        node->child<Text>("name_txt").setText(row.name);
        node->child<HTMLLabel>("desc1_txt").setString(row.desc1);
        node->child<HTMLLabel>("desc2_txt").setString(row.desc2);
        if (!row.icon.empty()) node->child<ImageView>("item_icon_img").setImage("icon/" + row.icon + ".png");
        // Off by default; startCountdown brings back the first two for a timed gun.
        for (const char* hidden : {"btnGetNew", "left_time_bg", "lock_img"}) node->child(hidden).setVisible(false);
        if (card.isMonthCard(tab_)) {
            node->child<ImageView>("content_txt_bg").setImage("shop/txt_month_card.png");
            node->child<ImageView>("bg_img").setImage("shop/monthcard_LV01.png");
        }
        if (const ShopGunRow* gun = card.gun(tab_); gun != nullptr && gun->isNew) {
            // On the card's corner, a little smaller than its picture, so that the list's edge does not cut it.
            auto& sign = node->add<ImageView>("shop/new.png");
            sign.setScale(NEW_SIGN_SCALE);
            sign.setPosition({node->size().width - 24, node->size().height - 26});
        }
        // Keeps the id and not the card, whose address changes when makeCard returns it and cards_
        // grows.
        node->child<Button>("buy_btn").onTap([this, id = row.id] { act(id); });
        node->child<Button>("btnGetNew").onTap([this, id = row.id] { renew(id); });
        list().addChild(node);
        slideIn(*node, position);
        // Needs the first line set and left_time_bg hidden, because it reads both from the node.
        updateRibbon(card);
        return card;
    }

    /// Its content starts off to the right and slides to its place; the card's own place belongs to the list.
    static void slideIn(Widget& card, std::size_t position) {
        for (const Ref<Node>& part : card.children()) {
            // The place is noted before the part is moved away, as the animation has to end there.
            // The card at position 3 waits 0.3 seconds and is in place after 0.55.
            const Vec2 home = part->position();
            part->setPosition(home + Vec2{SLIDE_DISTANCE, 0});
            part->runAction(act::sequence({act::delay(static_cast<float>(position) * SLIDE_STAGGER),
                                           act::moveTo(SLIDE_SECONDS, home, ease::out(2))}));
        }
    }

    /// The ribbon under the item shows while there is a first line to carry; an empty one would look unfinished.
    static void updateRibbon(const ShopCard& card) {
        // Works from what the widgets show now, so call it after changing desc1_txt or
        // left_time_bg. A running countdown hides the ribbon whatever the text.
        const bool timed = card.node->child("left_time_bg").isVisible();
        const bool hasLine = !card.node->child<HTMLLabel>("desc1_txt").getString().empty();
        card.node->child("content_txt_bg").setVisible(!timed && hasLine);
    }

    // The pointer is good until buildList refills cards_; do not keep it.
    ShopCard* findCard(int id) {
        const auto card = std::ranges::find(cards_, id, [](const ShopCard& c) { return c.row->id; });
        return card != cards_.end() ? &*card : nullptr;
    }

    // Works out the state from the models and changes nothing. Items on the gold tab stay at BUY,
    // since they can be bought again.
    State stateOf(const ShopCard& card) const {
        const int id = card.row->id;
        switch (tab_) {
            case Tab::GUN: {
                const RoleModel& role = modelOf<RoleCtrl>();
                // A gun the role does not have is for sale; one it has is either in use or can be
                // equipped.
                if (std::ranges::count(role.getGuns(), id) == 0) return State::BUY;
                return role.getGun() == id ? State::EQUIPPED : State::UNEQUIP;
            }
            case Tab::GIFT: return isBought(shop().getGiftShopInfo(), id) ? State::BOUGHT : State::BUY;
            default: return State::BUY;
        }
    }

    void showState(ShopCard& card) {
        card.state = stateOf(card);
        auto& button = card.node->child<Button>("buy_btn");
        auto& caption = button.caption();
        // Resets the look first. A gun that was equipped a moment ago would otherwise keep the
        // equipped colour and outline under its new caption.
        caption.setStyle(captionStyle_);
        card.node->child("equip_img").setVisible(card.state == State::EQUIPPED);
        // Once a pack is bought its first-purchase bonus is spent, and the card no longer offers it.
        card.node->child<HTMLLabel>("desc2_txt")
            .setString(
                card.offersFirstBonus(tab_) && isBought(shop().getGoldShopInfo(), card.row->id) ? "" : card.row->desc2);
        // These are the two states for which act() does something.
        const bool usable = card.state == State::BUY || card.state == State::UNEQUIP;
        button.setEnabled(usable);
        button.setBright(usable);
        const ShopGunRow* gun = card.gun(tab_);
        switch (card.state) {
            case State::BUY:
                // A gun that is won elsewhere has no price to show.
                caption.setText(gun != nullptr && gun->get ? _LANG("SHOP_GET_LABEL") : regionalPriceLabel(*card.row));
                break;
            case State::BOUGHT: caption.setText(_LANG("SHOP_BOUGHT")); break;
            case State::EQUIPPED:
                caption.setText(_LANG("SHOP_EQUIPPED"));
                caption.setTextColor(EQUIPPED_CAPTION);
                caption.setOutline(EQUIPPED_OUTLINE, 2);
                break;
            case State::UNEQUIP: caption.setText(_LANG("SHOP_EQUIP")); break;
        }
    }

    // Redraws in place, so the scroll position and the running countdowns are kept.
    void refreshStates() {
        for (ShopCard& card : cards_) showState(card);
    }

    /// What the buy button does follows the state that the card shows now.
    void act(int id) {
        ShopCard* card = findCard(id);
        if (card == nullptr) return;
        const ShopGunRow* gun = card->gun(tab_);
        switch (card->state) {
            case State::BUY:
                // Comes before the IS_SUBMIT test, so the way to a gun that is won stays open
                // while buying and equipping are off.
                if (gun != nullptr && gun->get) return getRoute(*gun);
                if (!app->switches.IS_SUBMIT) purchase(*card);
                return;
            case State::UNEQUIP:
                if (app->switches.IS_SUBMIT) return;
                // The gun's id goes along as the step's value.
                steps_->getModel().setDataByIdAndVal(Steps::EQUIP_GUN, id);
                shop().equipGun(id);
                return;
            default: return;
        }
    }

    // Shared by the buy and renew buttons. The steps are counted before payment starts, so they
    // tell of attempts and not of completed purchases.
    void purchase(const ShopCard& card) {
        const int id = card.row->id;
        if (const auto step = purchaseStepOf(id, tab_)) steps_->getModel().setDataByIdAndVal(*step);
        // Guns count this step with their id, in addition to a step that purchaseStepOf may give.
        if (card.gun(tab_) != nullptr) steps_->getModel().setDataByIdAndVal(Steps::GET_GUN, id);
        // With cdnStatus off, iOS pays through the App Store and other platforms stop here. With
        // it on, the order goes to ShopCtrl::buy.
        if (!app->cdnStatus) {
            if (device().platform() == Platform::Ios) ctrl_->payInAppStore(tab_, id);
            return;
        }
        ShopCtrl::buy(tab_, id);
    }

    // Expects gun.get to be set, which act() checks before the call.
    void getRoute(const ShopGunRow& gun) {
        steps_->getModel().setDataByIdAndVal(Steps::GET_GUN, gun.id);
        // If the battle does not show the icon, the player gets a tip and the shop stays open.
        if (!battleShowsIcon(gun.get->checkType)) return viewManager->showTip(_LANG("FUNC_NOT_OPEN"));
        viewManager->showView(gun.get->name);
        leave();
    }

    // Serves btnGetNew, which startCountdown shows for timed guns. It does not ask the card's
    // state, unlike act().
    void renew(int id) {
        ShopCard* card = findCard(id);
        if (card == nullptr) return;
        if (const ShopGunRow* gun = card->gun(tab_); gun != nullptr && gun->get) {
            viewManager->showView(gun->get->name);
            return leave();
        }
        purchase(*card);
    }

    void startCountdown(ShopCard& card) {
        if (tab_ != Tab::GUN) return;
        // Taking this off the device clock puts it on the scale of endSec. With the device at
        // 1000, a difference of 20 and an end at 1040, 60 seconds are left.
        const double offset = modelOf<LoginCtrl>().getDiffTimeToServer();
        for (const auto& timed : modelOf<RoleCtrl>().getEndGuns()) {
            // Guns in the role's list that have no card here are passed over, and a card without
            // an entry gets no countdown.
            if (timed.gunId != card.row->id) continue;
            card.node->child("btnGetNew").setVisible(true);
            card.node->child("left_time_bg").setVisible(true);
            updateRibbon(card);
            // Takes copies of the id and the end, because the loop variable and the card reference
            // do not outlive this call.
            const auto tick = [this, id = card.row->id, endSec = timed.endSec, offset] {
                ShopCard* shown = findCard(id);
                if (shown == nullptr) return;
                const std::string text = shopLeftTimeText(static_cast<double>(endSec) - (deviceClock().now() - offset));
                if (text.empty()) return clearCountdown(*shown);
                shown->node->child<HTMLLabel>("desc1_txt").setString(text);
            };
            // Stored before the first run, so a gun whose time is already over can erase its own
            // entry. The run uses the local object, as the timer uses its copy, so erasing the
            // entry does not destroy the function being run.
            countdowns_[card.row->id] = tick;
            tick();
        }
    }

    void clearCountdown(ShopCard& card) {
        card.node->child<HTMLLabel>("desc1_txt").setString("");
        card.node->child("btnGetNew").setVisible(false);
        card.node->child("left_time_bg").setVisible(false);
        countdowns_.erase(card.row->id);
        // Last, once the text is empty and left_time_bg is hidden, which together also hide the
        // ribbon.
        updateRibbon(card);
    }

    // The role's list of timed guns has changed, so ends captured by the old ticks no longer
    // count. On other tabs startCountdown returns at once.
    void redoCountdowns() {
        countdowns_.clear();
        for (ShopCard& card : cards_) startCountdown(card);
    }

    void endCountdown(int gunId) {
        countdowns_.erase(gunId);
        // The tab is checked because an item on another tab could carry the same id as the gun.
        if (ShopCard* card = findCard(gunId); card != nullptr && tab_ == Tab::GUN) clearCountdown(*card);
    }

    void showMonthCardDays() {
        const auto days = shop().getMonthCardDays();
        // Until the answer comes, the month card keeps its own first line.
        if (!days) return;
        for (ShopCard& card : cards_) {
            if (!card.isMonthCard(tab_)) continue;
            // Zero days empties the line, and updateRibbon then hides the ribbon with it.
            card.node->child<HTMLLabel>("desc1_txt")
                .setString(*days > 0 ? formatText(_LANG_COUNT("SHOP_MONTH_CARD_DAY_TIME", *days), countOf(*days)) : "");
            updateRibbon(card);
        }
    }

    const std::shared_ptr<ShopCtrl> ctrl_ = controller<ShopCtrl>();
    const std::shared_ptr<BuriedCtrl> steps_ = makeController<BuriedCtrl>(BuriedConst::idList::SHOP);
    // Counted from 1, as entry() expects; onCreate corrects a number out of range.
    Tab tab_;
    // Filled once by buildTabs; the widgets belong to tab_layout.
    std::vector<std::pair<Tab, Widget*>> tabs_;
    std::vector<ShopCard> cards_;
    // One tick per timed gun, by gun id. It has entries on the gun tab alone, as startCountdown
    // leaves early elsewhere and buildList clears it.
    std::map<int, std::function<void()>> countdowns_;
    bool closingRecorded_ = false;
    /// The buy button's own look, which the equipped state changes.
    TextStyle captionStyle_;
};

const ViewRegistration<ShopView, ShopParams> registration{SHOP_VIEW};

}  // namespace
}  // namespace reef
