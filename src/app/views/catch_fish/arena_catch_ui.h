#pragma once

#include <array>
#include <memory>

#include "app/views/catch_fish/catch_fish_ui.h"

namespace reef {

class AlertView;
class ArenaModel;

/// The interface over an arena match: the seats show each player's match gold and score, a live ranking counts down
/// the match, and the icons are only aiming, automatic fire and giving up. No banner and no shop live here.
class ArenaCatchUI : public CatchFishUI {
public:
    explicit ArenaCatchUI(BattleHudParams params);

    /// Writes a seat's score.
    void updateCard(int seat, std::int64_t score);

protected:
    void construct() override;
    void initUI() override;
    void initRoom() override;
    void initLaveView() override;
    void setRoomTitle() override;
    void playerJoin(int seat, const RoomPlayer& player) override;
    void handleFire(const FireInfo& shot) override;
    void handleUpdateRoleTreasure() override {}
    void handleTouchChangeGun() override;

private:
    void handleArenaGoldUpdate(const msg::catch_fish::PlayerGold& update);
    void handleArenaPlayerStateUpdate(const msg::catch_fish::PlayerStateUpdate& update);
    void _setPlayerState(int seat, int state);
    void createIcons();
    void giveUp();

    ArenaModel& arena_;
    /// By view seat, made on first use.
    std::array<Node*, SEAT_COUNT> signs_{};
    /// The give-up confirm while it is open.
    std::weak_ptr<AlertView> giveUpBox_;
};

}  // namespace reef
