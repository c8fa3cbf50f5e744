#include "app/controllers/arena_ctrl.h"
#include "app/views/arena/arena_params.h"
#include "app/views/catch_fish/arena_catch_ui.h"
#include "app/views/catch_fish/catch_fish_view.h"
#include "app/views/view_manager.h"
#include "app/views/view_registry.h"

namespace reef {
namespace {

/// The last two minutes of a match are its firing window.
constexpr double FIRING_SECONDS = 120;

/// The sea of an arena match. Shots are paid with the match's gold and only in its last two minutes, every catch adds
/// to its catcher's score, and the server's result ends the match.
class ArenaCatchView : public CatchFishView {
private:
    void onCreate() override {
        CatchFishView::onCreate();
        listen(modelOf<ArenaCtrl>(), ArenaModel::EVENT_ARENA_OVER,
               [this](const ArenaModel::Results& results) { handleArenaOver(results); });
        ArenaCtrl::unfreezeEvents();
    }

    void onExit() override {
        viewManager->close(ARENA_FISH_UI);
        modelOf<ArenaCtrl>().setReopenView(true);
        CatchFishView::onExit();
    }

    ViewBase& _initUI() override { return viewManager->showView(ARENA_FISH_UI, BattleHudParams{roomCtrl()}); }

    bool canFire() override {
        const RoomPlayer& me = room().me();
        const double left = static_cast<double>(room().getRoomInfo().endTime) / 1000 - room().getNowTime();
        return me.gold >= me.gunLevel && left > 0 && left <= FIRING_SECONDS;
    }

    bool _checkAutoFire() override {
        if (canFire()) return true;
        _stopAim(room().me().roleId);
        return false;
    }

    void _canNotTouchFire() override {}

    void _addDrop(const GoldDrop& drop) override {
        CatchFishView::_addDrop(drop);
        RoomPlayer* player = room().getPlayerInfo(drop.roleId);
        if (player == nullptr) return;
        player->score += drop.gold;
        if (auto* hud = dynamic_cast<ArenaCatchUI*>(getUI())) {
            hud->updateCard(room().getViewPosOfPlayer(player->pos), player->score);
        }
        room().dispatchEvent(CatchFishModel::EVENT_UPDATE_SCORE);
    }

    void handleArenaOver(const ArenaModel::Results& results) {
        viewManager->showView(ARENA_RESULT_VIEW, ArenaResultParams{results});
        _stopAim(room().me().roleId);
        room().setAutoFire(false);
    }
};

const ViewRegistration<ArenaCatchView> registration{"catch_fish.arena_catch_view"};

}  // namespace
}  // namespace reef
