#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/controllers/ctrl_base.h"
#include "app/controllers/game/game_res.h"
#include "app/controllers/game/room_push_queue.h"
#include "engine/render/texture.h"
#include "msg/catch_fish.h"

namespace reef {

class Node;

class GameModel : public ModelBase {};

/// Runs the client from an accepted login on: the start-up requests, the preload, and the changes between the lobby,
/// the rooms and the login screen. It builds the lobby and the battle itself, beneath the view manager's layers.
class GameCtrl : public Controller<GameModel> {
public:
    static constexpr std::string_view KEY = "game";

    /// The modules under which the lobby and the two kinds of battle register themselves, and their nodes' names.
    static constexpr std::string_view LOBBY_PATH = "mainView";
    /// The layout of the lobby's view.
    static constexpr std::string_view LOBBY_LAYOUT = "main_menu_ui_2";
    static constexpr std::string_view LOBBY_NAME = "LOBBY";
    static constexpr std::string_view BATTLE_FOLDER = "catch_fish.";
    static constexpr std::string_view CLASSIC_BATTLE = "catch_fish_view";
    static constexpr std::string_view ARENA_BATTLE = "arena_catch_view";

    /// Sends the start-up requests, and starts the game when the player's record arrives.
    void authSuccess(int roleId);
    void enterGame() { enterGameLoading(); }
    void enterGameLoading();
    void loadResCompleted();

    /// To the lobby; in review mode, which has none, into a room.
    void enterHome();
    /// Asks for a room, or for the arena match that is under way.
    void sendToEnterRoom();
    /// Builds the battle for an entry reply. A record that does not seat the player is refused.
    void enterRoom(const msg::catch_fish::RoomInfo& roomInfo, bool isVipRoom = false,
                   std::string_view catchViewName = CLASSIC_BATTLE);
    /// Null outside a room.
    Node* getCatchFishView() const;
    RoomPushQueue& roomPushes() { return roomPushes_; }

    /// Back to the login screen: at once, closing the connection, and on the next frame, after a lost one.
    void exitRoom();
    void relogin();
    static void exitGame();

private:
    void startGame(ErrorCode recordResult);
    void addCatchFishView(const msg::catch_fish::RoomInfo& roomInfo, bool isVipRoom, std::string_view catchViewName);
    void removeCatchFishView();
    void removeMainUI();
    void buildLobbyBehindLoading();
    /// The lobby and its notice bar, unless the lobby is there already.
    Node& addLobby();

    GameRes res_;
    /// The lobby's pictures, held so that they stay on the graphics card between visits.
    std::vector<TexturePtr> lobbyImages_;
    RoomPushQueue roomPushes_;
    std::weak_ptr<Node> lobby_;
    std::weak_ptr<Node> battle_;
    /// Builds the battle once the old screen has gone.
    TimerHandle entering_ = TimerHandle::NONE;
};

}  // namespace reef
