/*
 * Gives the battle screen's tests a common fixture that enters with a chosen gun, fires, pushes
 * gun changes and reads back what the seats show.
 */
#pragma once

#include "app/controllers/role_ctrl.h"
#include "app/error_code.h"
#include "app/views/catch_fish/catch_fish_ui.h"
#include "server/role_service.h"
#include "support/battle_test.h"

namespace reef::test {

class HudTest : public BattleTest {
protected:
    static constexpr int GOLD_GUN = 7, FREEZE_GUN = 9, CRIT_GUN = 11, SLICE_GUN = 15;

    // The role is filled in before battle.enter(), so the battle begins with this gun and level.
    void enterWith(int gun, int level) {
        role().guns = {1, gun};
        role().gun = gun;
        role().gunLevel = level;
        battle.enter();
    }
    void fire(int shots = 1) {
        for (int shot = 0; shot < shots; ++shot) player.tapAt(SCREEN_CENTER).wait(0.1);
    }
    void pushGun(int gun, int level) { battle.push(M_CatchFish.handleUpdateGun, {role().id, gun, level}); }
    /// A text of the seat's gun, and one of the panel that is showing for it.
    static std::string multiplierAt(int seat) {
        // Seats are counted as they appear on the screen, after the turn, and not as the server
        // numbers them.
        return hud().getPlayer(seat).gun_layout().child<Text>("multiple_txt").text();
    }
    static std::vector<std::string> infoAt(int seat) {
        // The own seat uses a panel of another name than the other seats do.
        const std::string panel = seat == hud().getSelfPos() ? "myself_info_layout_" : "other_info_layout_";
        return Player::textsIn(panel + std::to_string(seat));
    }

    static CatchFishUI& hud() { return Player::find<CatchFishUI>(CATCH_FISH_UI.name); }
    static RoleInfo& record() { return *modelOf<RoleCtrl>().getRoleInfo(); }
    server::Profile& profile() { return server.feature<server::RoleService>().profileOf(role().id); }
};

}  // namespace reef::test
