#include "app/controllers/activity_ctrl.h"
#include "app/controllers/catch_fish_ctrl.h"
#include "app/controllers/game/room_leave.h"
#include "app/controllers/game_ctrl.h"
#include "app/controllers/login_ctrl.h"
#include "app/models/catalogues.h"
#include "app/models/shop/shop_tables.h"
#include "app/utils/display_text.h"
#include "app/utils/lang.h"
#include "app/utils/table.h"
#include "app/views/activity/second_reward_params.h"
#include "app/views/view_registry.h"
#include "engine/engine.h"
#include "engine/time/device_clock.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"

namespace reef {
namespace {

constexpr std::int64_t SECONDS_PER_HOUR = 3600;

/// The icon of a gift's entry, or nothing when the catalogue has no row for it.
std::optional<std::string> iconOf(const msg::common::Award& entry) {
    if (entry.gunId > 0) {
        const ShopGunRow* gun = _CONFIG<ShopGunRow>().find(entry.gunId);
        return gun ? std::optional(gun->icon) : std::nullopt;
    }
    const MaterialRow* goods = _CONFIG<MaterialRow>().find(entry.goodsId);
    return goods ? std::optional(goods->icon) : std::nullopt;
}

/// The gift for coming back on the next day: its goods, and a countdown to when it can be taken. Opened from a leave
/// button, its confirm button carries out the leave while the gift still waits; once the gift can be taken, it takes
/// it and the player stays, unless the server refuses the gift, when the leave goes on.
class ActivitySecondReward : public ViewBase {
public:
    static constexpr std::string_view LAYOUT_NAME = "tomorrow_gift";

    explicit ActivitySecondReward(SecondRewardParams params)
        : ViewBase(LAYOUT_NAME), typeClose_(params.typeClose.value_or(TypeClose::MAIN_ROOM)) {}

private:
    void onCreate() override {
        controller<LoginCtrl>()->getServerTime();
        ctrl_->getMorrowGiftInfo();
        enableMask(true);
        child<Text>("txt_01").setText(_LANG("TOMORROW_GIFT"));
        child<Text>("txt_02").setText(_LANG("TOMORROW_TIP"));
        child<Text>("Text_19").setText(_LANG("TOMORROW_KNOW"));
        setModel(ctrl_->getModel());
        addModelEvent(ActivityModel::EVENT_MORROWGIFT, &ActivitySecondReward::showGift);
        child<Button>("btn_close").onTap([this] { shut(); });
        child<Button>("btn_confirm").onTap([this] { confirm(); });
    }

    void showGift(const ActivityModel::MorrowGiftInfo& gift) {
        const std::int64_t serverNow = deviceClock().seconds() - modelOf<LoginCtrl>().getServerTime();
        remaining_ = gift.receiveTime - serverNow;
        cancel(ticker_);
        if (remaining_ > 0) {
            // A later record may wait again after this one had turned claimable.
            child("txt_02").setVisible(true);
            child("txt_time").setVisible(true);
            child<Text>("Text_19").setText(_LANG("TOMORROW_KNOW"));
            showTime();
            ticker_ = every(1, [this] {
                if (--remaining_ < 0) return turnClaimable();
                showTime();
            });
        } else {
            turnClaimable();
        }
        showGoods(gift.awardList);
    }

    void showTime() { child<Text>("txt_time").setText(formatLeftTime(static_cast<double>(remaining_))); }

    void turnClaimable() {
        cancel(ticker_);
        child("txt_02").setVisible(false);
        child("txt_time").setVisible(false);
        child<Text>("Text_19").setText(_LANG("TOMORROW_RECEIVE"));
    }

    /// Skips an entry that has no panel or no catalogue row.
    void showGoods(const std::vector<msg::common::Award>& entries) {
        for (std::size_t i = 0; Node* panel = getUIChild("PnlGoods_" + std::to_string(i + 1)); ++i)
            panel->setVisible(false);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            Node* panel = getUIChild("PnlGoods_" + std::to_string(i + 1));
            const auto icon = iconOf(entries[i]);
            if (panel == nullptr || !icon) continue;
            panel->setVisible(true);
            panel->child<ImageView>("goods").setImage(iconFile(*icon));
            const msg::common::Award& entry = entries[i];
            panel->child<Text>("txt").setText(entry.gunId > 0 ? std::to_string(entry.time / SECONDS_PER_HOUR) + "h"
                                                              : countOf(entry.amount));
        }
    }

    bool isWaiting() const { return ticker_ != TimerHandle::NONE; }

    void confirm() {
        const TypeClose kind = typeClose_;
        const auto leave = [kind] {
            if (kind != TypeClose::MAIN_ROOM) leaveForLobby(*controller<CatchFishCtrl>(), kind == TypeClose::VIP_ROOM);
        };
        if (!isWaiting()) {
            // A taken gift keeps the player in the room. A refused one would bring the window back at every leave,
            // so the leave that opened it goes on, if the player is still in that room.
            ctrl_->getMorrowGift([leave] {
                if (controller<GameCtrl>()->getCatchFishView() != nullptr) leave();
            });
            return shut();
        }
        shut();
        leave();
    }

    void shut() {
        cancel(ticker_);
        close();
    }

    const std::shared_ptr<ActivityCtrl> ctrl_ = controller<ActivityCtrl>();
    TypeClose typeClose_;
    std::int64_t remaining_ = 0;
    TimerHandle ticker_ = TimerHandle::NONE;
};

const ViewRegistration<ActivitySecondReward, SecondRewardParams> registration{ACTIVITY_SECOND_REWARD};

}  // namespace
}  // namespace reef
