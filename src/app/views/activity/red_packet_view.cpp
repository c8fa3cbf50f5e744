/*
 * Plays an opened packet as a chain of animations. onCreate() fills in all texts and rows, then
 * grows the packet image. When that ends, showAward() unfolds the gold panel and turns on the link
 * to the list; a tap on the link runs showList(), which folds the gold panel and then unfolds the
 * list. Each stage is started by the end of the one before it or by that tap.
 */
#include "app/models/catalogues.h"
#include "app/utils/lang.h"
#include "app/views/common_view/html_label.h"
#include "app/views/view_registry.h"
#include "engine/actions/actions.h"
#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/list_view.h"
#include "msg/red_money.h"

namespace reef {
namespace {

using msg::red_money::OpenedPacket;

constexpr float GROW_SECONDS = 0.5f;
constexpr float FOLD_SECONDS = 0.25f;
// Full width and no height, so the panels fold and unfold vertically.
constexpr Vec2 FLAT{1, 0};

Action unfold() {
    // The panel is shown first, so that it can be seen while it grows.
    return act::sequence({act::show(), act::scaleTo(FOLD_SECONDS, 1, ease::in(2))});
}

/// An opened red packet: first the player's gold, then on request who else got how much.
class RedPacketView : public ViewBase {
public:
    static constexpr std::string_view LAYOUT_NAME = "red_packet_view";

    explicit RedPacketView(OpenedPacket packet) : ViewBase(LAYOUT_NAME), packet_(std::move(packet)) {}

private:
    void onCreate() override {
        updateLayoutSize();
        enableMask(true);
        showAmount(packet_.awardInfo.amount);
        for (const auto& taker : packet_.rankInfo) addTaker(taker);
        child<Button>("btnClose").onTap([this] { close(); });

        auto& link = child<Widget>("txtShowList");
        link.onTap([this] { showList(); });
        // Off until the gold panel has unfolded, 0.5 + 0.25 seconds after the start; an earlier
        // tap would fold a panel that is still unfolding.
        link.setTouchEnabled(false);
        child("pnlAward").setScale(FLAT);
        child("pnlList").setScale(FLAT);
        Node& packet = child("imgRedPacket");
        packet.setScale(0);
        packet.runAction(
            act::sequence({act::scaleTo(GROW_SECONDS, 1, ease::backOut()), act::call([this] { showAward(); })}));
    }

    // Zero and negative amounts both count as an empty packet: another text, no gold or coins, and
    // imgEmpty instead.
    void showAmount(std::int64_t amount) {
        child<HTMLLabel>("txtGold").setString(amount > 0 ? formatText(_LANG("RED_PACKET_HAS_GOLD"), countOf(amount))
                                                         : _LANG("RED_PACKET_NO_GOLD"));
        child("imgGold").setVisible(amount > 0);
        child("imgCoins").setVisible(amount > 0);
        child("imgEmpty").setVisible(amount <= 0);
    }

    void addTaker(const msg::red_money::Taker& taker) {
        // pnlItem is the template from which each row is copied.
        Widget& row = child<ListView>("listAwards").addCopy(child<Widget>("pnlItem"));
        row.child<Text>("txtName").setText(taker.nickname);
        row.child<Text>("txtTime").setText(taker.getTime);
        row.child<Text>("txtAmount").setText(countOf(taker.goldNum));
    }

    void showAward() {
        const auto offerList = [this] { child<Widget>("txtShowList").setTouchEnabled(true); };
        child("pnlAward").runAction(act::sequence({unfold(), act::call(offerList)}));
    }

    void showList() {
        // Nothing turns the link on again, so a second tap cannot restart the fold.
        child<Widget>("txtShowList").setTouchEnabled(false);
        child("pnlAward")
            .runAction(act::sequence({act::scaleTo(FOLD_SECONDS, FLAT, ease::out(2)), act::hide(),
                                      act::call([this] { child("pnlList").runAction(unfold()); })}));
    }

    OpenedPacket packet_;
};

const ViewRegistration<RedPacketView, OpenedPacket> registration{RED_PACKET_VIEW};

}  // namespace
}  // namespace reef
