/*
 * Fits the battle interface to an arena match by overriding steps of CatchFishUI, most of which
 * run the base step first and then change its result. Gold and state updates from the arena model
 * are written to the room's player and then to that player's seat. Scores reach a seat through
 * updateCard, called by initRoom for players already there and by the arena view after a catch.
 * Giving up goes through a confirm box, which is remembered so that the end of the match can close
 * it.
 */
#include "app/views/catch_fish/arena_catch_ui.h"

#include "app/controllers/arena_ctrl.h"
#include "app/controllers/catch_fish_ctrl.h"
#include "app/models/activity/activity_const.h"
#include "app/utils/lang.h"
#include "app/views/catch_fish/arena_rank_panel.h"
#include "app/views/catch_fish/main_icon.h"
#include "app/views/common_view/alert_view.h"
#include "app/views/view_manager.h"
#include "app/views/view_registry.h"
#include "engine/actions/actions.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"

namespace reef {
namespace {

const ViewRegistration<ArenaCatchUI, BattleHudParams> registration{ARENA_FISH_UI};

constexpr Vec2 RANK_PANEL_AT{SCREEN_CENTER.x - 100, 0};
// Subtracting the screen's centre turns a place counted from the screen's corner into an offset
// from its middle, so the icons stand 40 in from the side, 100 apart.
constexpr float ICON_X = 40 - SCREEN_CENTER.x;
constexpr float AIM_Y = 100 - SCREEN_CENTER.y, AUTO_Y = 200 - SCREEN_CENTER.y, LEAVE_Y = 300 - SCREEN_CENTER.y;
constexpr Vec2 SIGN_LIFT{0, 3};
/// Above the layout.
constexpr int ICONS_Z = 3;

IconRow leaveRow() {
    return {.name = "Leave", .icon = "leave", .text = "leave_txt", .group = 1};
}

}  // namespace

ArenaCatchUI::ArenaCatchUI(BattleHudParams params) : CatchFishUI(std::move(params)), arena_(modelOf<ArenaCtrl>()) {}

void ArenaCatchUI::construct() {
    CatchFishUI::construct();
    listen(arena_, ArenaModel::EVENT_UPDATE_ARENA_GOLD,
           [this](const msg::catch_fish::PlayerGold& update) { handleArenaGoldUpdate(update); });
    listen(arena_, ArenaModel::EVENT_PLATER_STATE_UPDATE,
           [this](const msg::catch_fish::PlayerStateUpdate& update) { handleArenaPlayerStateUpdate(update); });
    // A match that the server has ended can no longer be given up: a confirm still open would send a give-up for it
    // and take the player to a room under the results.
    listen(arena_, ArenaModel::EVENT_ARENA_OVER, [this](const auto&) {
        // The member is emptied before the box closes, so a repeated event finds nothing to close.
        // lock() gives null when the box is already gone.
        if (const auto box = std::exchange(giveUpBox_, {}).lock()) box->close();
    });
    model().setCatchType(CatchType::ARENA);
}

void ArenaCatchUI::initUI() {
    CatchFishUI::initUI();
    for (int seat = 1; seat <= SEAT_COUNT; ++seat) {
        for (const std::string_view info : {"other_info_layout_", "myself_info_layout_"}) {
            // Both kinds of panel are tried for each seat, and one that the layout lacks is passed
            // over.
            Node* panel = getUINode()->findChild(std::string(info) + std::to_string(seat));
            if (panel == nullptr) continue;
            panel->child<ImageView>("gold_img").setImage("common/bullet.png");
            panel->child<ImageView>("card_img").setImage("common/score.png");
        }
    }
}

void ArenaCatchUI::initRoom() {
    CatchFishUI::initRoom();
    // Players may already have a score or be offline when the room is shown, so what the model
    // holds is drawn now instead of waiting for the next update.
    for (const auto& [roleId, player] : model().getPlayers()) {
        updateCard(seatOf(player), player.score);
        _setPlayerState(seatOf(player), player.state);
    }
}

void ArenaCatchUI::initLaveView() {
    Node& ranking = addChild(create<ArenaRankPanel>(roomCtrl()), ICONS_Z);
    ranking.setPosition(RANK_PANEL_AT);
    // The ranking fills its rows only on this event. Raised before the panel exists, it would be
    // lost, and the rows would wait for the next score change.
    model().dispatchEvent(CatchFishModel::EVENT_UPDATE_SCORE);
    createIcons();
}

void ArenaCatchUI::setRoomTitle() {
    const RoomInfo& room = model().getRoomInfo();
    // A room whose type and level match no arena row leaves the title as it was.
    if (const ArenaRow* kind = ArenaRow::find(room.type, room.level)) playerNumTxt().setText(kind->name);
}

void ArenaCatchUI::playerJoin(int seat, const RoomPlayer& player) {
    // The base goes first, so that what it shows for the new player can be changed below.
    CatchFishUI::playerJoin(seat, player);
    SeatPanel& panel = getPlayer(seat);
    panel.cardLayer().setVisible(true);
    // The score stands where another player's name would.
    getUINode()->child("other_info_layout_" + std::to_string(seat)).child("name_txt").setVisible(false);
    if (Node* addGold = getUINode()->findChild("myself_info_layout_" + std::to_string(seat))) {
        addGold->child("btnAddGold").setVisible(false);
    }
}

void ArenaCatchUI::handleFire(const FireInfo& shot) {
    // A shot without a role id is looked up as 0, and a shot whose player is not in the room plays
    // nothing.
    if (const RoomPlayer* player = model().getPlayerInfo(shot.roleId.value_or(0))) {
        playFireEffect(seatOf(*player), shot);
    }
}

void ArenaCatchUI::handleTouchChangeGun() {
    viewManager->showTip(_LANG("ARENA_NOT_OPEN_CHANGE_GUN"));
}

void ArenaCatchUI::updateCard(int seat, std::int64_t score) {
    getPlayer(seat).showCards(score);
}

void ArenaCatchUI::handleArenaGoldUpdate(const msg::catch_fish::PlayerGold& update) {
    RoomPlayer* player = model().getPlayerInfo(update.roleId);
    if (player == nullptr) return;
    // The model is written before the seat, so anything that reads the player later agrees with
    // the screen. An update for a player who is not in the room is dropped.
    player->gold = update.gold;
    updateGold(seatOf(*player), player->gold);
}

void ArenaCatchUI::handleArenaPlayerStateUpdate(const msg::catch_fish::PlayerStateUpdate& update) {
    RoomPlayer* player = model().getPlayerInfo(update.roleId);
    if (player == nullptr) return;
    player->state = update.state;
    _setPlayerState(seatOf(*player), update.state);
}

void ArenaCatchUI::_setPlayerState(int seat, int state) {
    // Seats count from 1 and the array from 0, so seat 1 uses slot 0. Without this check, at()
    // would throw on a seat outside the range.
    if (!isSeat(seat)) return;
    // A reference to the slot, not a copy of the pointer: the sign made below is stored through it
    // and found again on the next call.
    Node*& sign = signs_.at(seat - 1);
    if (sign == nullptr) {
        // A top seat's gun panel stands upside down, so its sign is flipped back to be read.
        Node& gun = getPlayer(seat).gun_layout();
        sign = &gun.add<Panel>();
        sign->setName("pnlState");
        sign->setPosition(gun.size().width / 2, gun.size().height / 2);
        if (isTopSeat(seat)) sign->setScale({1, -1});
        sign->add<ImageView>("catch_fish_ui/sign_bg.png");
        auto& image = sign->add<ImageView>("catch_fish_ui/offline_sign.png");
        image.setName("imgState");
        image.setPosition(SIGN_LIFT);
        sign->setVisible(false);
    }
    // The state picture has to remain the sign's last child. Anything added after it would be
    // taken for the picture, and the cast would not notice.
    auto& picture = static_cast<ImageView&>(*sign->children().back());
    // A state other than these three leaves the sign as it stands.
    if (state == static_cast<int>(PlayerState::NORMAL)) {
        sign->setVisible(false);
    } else if (state == static_cast<int>(PlayerState::OFFLINE)) {
        picture.setImage("catch_fish_ui/offline_sign.png");
        sign->setVisible(true);
    } else if (state == static_cast<int>(PlayerState::GIVE_UP)) {
        picture.setImage("catch_fish_ui/give_up_sign.png");
        sign->setVisible(true);
    }
}

void ArenaCatchUI::createIcons() {
    const auto findRow = [](std::string_view name) -> std::optional<IconRow> {
        for (const IconRow& row : iconRows()) {
            if (row.name == name) return row;
        }
        return std::nullopt;
    };
    Node& icons = addChild(create<Node>(), ICONS_Z);
    icons.setName("pnlArenaIcons");
    for (const auto& [name, y] : {std::pair{"Aim", AIM_Y}, std::pair{"Auto", AUTO_Y}}) {
        // An icon missing from the rows is left out, and the other one keeps its place because the
        // heights are fixed.
        if (const auto row = findRow(name)) {
            MainIcon& icon = icons.addChild(create<MainIcon>(*row, ActivityConst::DisplayRuType::FISH_MUNE));
            icon.setPosition(ICON_X, y);
            icon.lowerCaption();
            // The names are plain character pointers here, so one side is made a string_view to
            // compare the text and not the addresses. The effect starts from the model, as aiming
            // or automatic fire may already be on.
            icon.showEffect(name == std::string_view("Aim") ? model().isToAim() : model().isAutoFire());
        }
    }
    MainIcon& leave = icons.addChild(create<MainIcon>(leaveRow()));
    leave.setPosition(ICON_X, LEAVE_Y);
    leave.lowerCaption();
    leave.child<Button>("btnLeave").onTap([this] { giveUp(); });
}

void ArenaCatchUI::giveUp() {
    const auto confirmed = guard([this] {
        // Runs only once the player confirms. The room id is read at that moment, not when the box
        // opens, and entering a room is handed over as a callback, not called here.
        model().setAutoFire(false);
        controller<ArenaCtrl>()->giveUpArena(model().getRoomInfo().roomId,
                                             [] { controller<CatchFishCtrl>()->enterRoom(); });
    });
    // Kept as a weak pointer, so remembering the box does not keep it alive after it closes.
    giveUpBox_ = viewManager
                     ->alert({.type = AlertViewType::CONFIRM,
                              .title = _LANG("ARENA_TITLE"),
                              .content = _LANG("ARENA_GIVE_UP"),
                              .buttons = {{.handler = confirmed}}})
                     .ref<AlertView>();
}

}  // namespace reef
