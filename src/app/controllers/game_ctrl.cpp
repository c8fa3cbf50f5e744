#include "app/controllers/game_ctrl.h"

#include "app/controllers/app_store_pay_ctrl.h"
#include "app/controllers/arena_ctrl.h"
#include "app/controllers/catch_fish_ctrl.h"
#include "app/controllers/game/start_up_batch.h"
#include "app/controllers/login_ctrl.h"
#include "app/controllers/role_ctrl.h"
#include "app/my_app.h"
#include "app/protocol/role.h"
#include "app/views/help/help_params.h"
#include "app/views/view_manager.h"
#include "engine/actions/actions.h"
#include "engine/engine.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/layout/layout_library.h"
#include "engine/ui/panel.h"

namespace reef {
namespace {

constexpr int COVER_Z = 1;
constexpr float COVER_SECONDS = 0.5f;
constexpr double ROOM_CHANGE_SECONDS = 0.1;
/// The layout of the loading screen (`GAME_LOADING_VIEW`), whose pictures are made ready before it shows.
constexpr std::string_view LOADING_LAYOUT = "loading_view.layout";

const ControllerRegistration<GameCtrl> registration;

bool isReviewMode() {
    return !app->cdnStatus;
}

Node* inScene(const std::weak_ptr<Node>& view) {
    const Ref<Node> node = view.lock();
    return node && node->isInScene() ? node.get() : nullptr;
}

Ref<Node> addBackgroundView(std::string_view path, std::string_view name) {
    Ref<Node> view = MyApp::createView(path, name);
    view->setPosition(SCREEN_CENTER);
    viewManager->getScene().addChild(view, ViewManager::BACKGROUND_Z);
    return view;
}

void showMarquee() {
    if (!playerStatus().isOn(Switch::marquee))
        viewManager->showView(MARQUEE_VIEW).setLocalZOrder(ViewManager::MARQUEE_Z);
}

/// Hides a change of screens behind a fade from black.
void addMaskLayout() {
    auto& cover = viewManager->getScene().addChild(create<Panel>(SCREEN_SIZE), COVER_Z);
    cover.setName("cover");
    cover.setBackgroundColor(color::BLACK);
    cover.setTouchEnabled(true);
    cover.runAction(act::sequence({act::fadeOut(COVER_SECONDS), act::remove()}));
}

void returnToLogin() {
    // The views go first: their exit hooks still use the controllers.
    viewManager->init();
    app->controllers().reset();
    viewManager->showView(LOGIN_VIEW);
}

}  // namespace

void GameCtrl::authSuccess(int roleId) {
    currentSession().setRequestCallback(guard([this](const MessageDef& proto, ErrorCode code) {
        if (proto.id == M_Role.getRoleInfo.id) startGame(code);
    }));
    sendStartUpBatch(roleId);
    controller<AppStorePayCtrl>()->postKeptReceipts();
}

void GameCtrl::startGame(ErrorCode recordResult) {
    currentSession().setRequestCallback({});
    if (recordResult != SystemError::success) {
        nextFrame([this, recordResult] {
            exitRoom();
            viewManager->showErrorMsg(recordResult);
        });
        return;
    }
    viewManager->close(LOGIN_VIEW);
    const bool teaches = !playerStatus().isOn(Switch::help) && !app->switches.IS_SUBMIT && !isReviewMode();
    if (teaches && modelOf<LoginCtrl>().isNewRole()) {
        viewManager->showView(HELP_VIEW, HelpParams{.isGuide = true, .callback = guard([this] { enterGame(); })});
    } else {
        enterGame();
    }
}

void GameCtrl::enterGameLoading() {
    res_.loadRes();
    controller<LoginCtrl>()->behaviorRecord("enterLoading");
    // The loading screen shows once its own pictures are decoded and on the graphics card, so that its first frame
    // does not wait for them; the battle's resources start loading behind it then.
    textures().loadAllAsync(layouts().imagesOf(LOADING_LAYOUT), guard([this](const std::vector<TexturePtr>&) {
                                viewManager->showView(GAME_LOADING_VIEW, GameLoadingParams{&res_.getLoader()});
                                res_.load(guard([this] { loadResCompleted(); }));
                            }));
}

void GameCtrl::loadResCompleted() {
    controller<LoginCtrl>()->behaviorRecord("loadingComplete");
    // The loading screen stays up until the lobby's pictures are decoded and on the graphics card, a few a frame,
    // so that the lobby's first frame does not stall on them.
    const std::string layout = std::string(LOBBY_LAYOUT).append(".layout");
    textures().loadAllAsync(layouts().imagesOf(layout), guard([this](std::vector<TexturePtr> images) {
                                lobbyImages_ = std::move(images);
                                buildLobbyBehindLoading();
                            }));
}

void GameCtrl::buildLobbyBehindLoading() {
    // Over three frames behind the loading screen, so that none of them does much: the lobby is built hidden, then
    // drawn for the first time, which rasterises the glyphs of its texts, then shown as the loading screen goes.
    // A timer set outside the scheduler's pass runs in this frame's pass, so each step is set from the one before.
    nextFrame([this] {
        Node* lobby = isReviewMode() ? nullptr : &addLobby();
        if (lobby != nullptr) lobby->setVisible(false);
        nextFrame([this, lobby] {
            if (lobby != nullptr && lobby == inScene(lobby_)) lobby->setVisible(true);
            nextFrame([this] {
                viewManager->close(GAME_LOADING_VIEW);
                enterHome();
            });
        });
    });
}

Node& GameCtrl::addLobby() {
    if (Node* lobby = inScene(lobby_)) return *lobby;
    showMarquee();
    Ref<Node> lobby = addBackgroundView(LOBBY_PATH, LOBBY_NAME);
    lobby_ = lobby;
    return *lobby;
}

void GameCtrl::enterHome() {
    if (isReviewMode()) {
        sendToEnterRoom();
    } else {
        removeCatchFishView();
        addLobby();
    }
    addMaskLayout();
}

void GameCtrl::sendToEnterRoom() {
    if (ArenaModel::isDoingArena()) {
        return controller<ArenaCtrl>()->enterArena(modelOf<ArenaCtrl>().getDoingArena().value().roomId.value());
    }
    controller<CatchFishCtrl>()->enterRoom();
}

void GameCtrl::enterRoom(const RoomInfo& roomInfo, bool isVipRoom, std::string_view catchViewName) {
    if (!CatchFishModel::seats(roomInfo, modelOf<RoleCtrl>().getRoleId())) {
        viewManager->showErrorMsg(SystemError::serialize);
        return controller<CatchFishCtrl>()->leaveRoom();
    }
    roomPushes_.hold(currentSession());
    cancel(entering_);
    if (isReviewMode() && getCatchFishView() == nullptr) return addCatchFishView(roomInfo, isVipRoom, catchViewName);
    removeCatchFishView();
    removeMainUI();
    entering_ = after(ROOM_CHANGE_SECONDS, [this, roomInfo, isVipRoom, kind = std::string(catchViewName)] {
        addCatchFishView(roomInfo, isVipRoom, kind);
    });
}

Node* GameCtrl::getCatchFishView() const {
    return inScene(battle_);
}

void GameCtrl::exitRoom() {
    currentSession().reset();
    currentSession().close();
    returnToLogin();
    addMaskLayout();
}

void GameCtrl::relogin() {
    nextFrame([] {
        currentSession().reset();
        returnToLogin();
    });
}

void GameCtrl::exitGame() {
    scheduler().nextFrame([] { engine().quit(); });
}

void GameCtrl::addCatchFishView(const RoomInfo& roomInfo, bool isVipRoom, std::string_view catchViewName) {
    CatchFishModel& room = modelOf<CatchFishCtrl>();
    room.setRoomInfo(roomInfo);
    room.setVipRoomId(isVipRoom ? std::optional(roomInfo.roomId) : std::nullopt);
    showMarquee();
    battle_ = addBackgroundView(std::string(BATTLE_FOLDER).append(catchViewName), catchViewName);
    addMaskLayout();
}

void GameCtrl::removeCatchFishView() {
    Node* battle = getCatchFishView();
    if (battle == nullptr) return;
    // Dropped now, so that a lobby built in this frame binds to the next room's controller.
    controller<CatchFishCtrl>()->reset();
    app->controllers().clear(CatchFishCtrl::KEY);
    battle->nextFrame([this, battle] {
        battle->removeFromParent();
        // By the next frame the view has let go of its textures.
        nextFrame([] { textures().removeUnused(); });
    });
}

void GameCtrl::removeMainUI() {
    if (Node* lobby = inScene(lobby_)) lobby->nextFrame([lobby] { lobby->removeFromParent(); });
}

}  // namespace reef
