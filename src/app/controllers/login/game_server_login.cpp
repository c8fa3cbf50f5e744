#include "app/controllers/login/game_server_login.h"

#include "app/controllers/game_ctrl.h"
#include "app/controllers/login_ctrl.h"
#include "app/controllers/on_success.h"
#include "app/error_code.h"
#include "app/global.h"
#include "app/my_app.h"
#include "app/protocol/protocol_map.h"
#include "app/utils/lang.h"
#include "app/views/common_view/request_view.h"
#include "engine/base/error.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/system/device.h"
#include "engine/time/random.h"

namespace reef {
namespace {

constexpr Size DISCONNECTED_ALERT_SIZE{350, 200};
constexpr Size UNREADABLE_ALERT_SIZE{560, 240};
constexpr int MAX_INVALID_IMEI = 10000;

Session& connection() {
    if (session == nullptr) fail("there is no game-server connection");
    return *session;
}

std::string roleImei() {
    const std::string& identifier = device().identifier();
    return identifier.empty() ? "invalid:" + std::to_string(rng().between(1, MAX_INVALID_IMEI)) : identifier;
}

}  // namespace

void GameServerLogin::connectServer(Ticket ticket) {
    ticket_ = std::move(ticket);
    connectServer();
}

void GameServerLogin::connectServer() {
    if (!ticket_) fail("no game server has been chosen");
    // The game's controllers listen on the connection that the game was entered on, and only a return to the login
    // screen makes them anew. A login started from the login screen meanwhile, as the account switch's confirmation
    // can while the lobby is still on its way, would replace the connection under them and leave them deaf to every
    // push: it is let go, as a second press of the start button is.
    if (handedOver_) return;
    ctrl_.setLastServer();
    queue_.leave();
    if (session != nullptr) {
        session->reset();
        session->close();
    }

    Session& fresh = app->newSession();
    fresh.setRequestView(viewManager->getRequestView());
    // Only an interval that is set before the connection is made lets unanswered requests fail, and with them the
    // wait overlay go, when the server keeps a request on an open connection without a reply.
    fresh.setExpireInterval(Global::AUTH_HEARTBEAT_INTERVAL);
    // Before the wait begins, so that a set that cannot be used ends the road in a box rather than under the overlay.
    try {
        fresh.registerAllProtos(PROTO_FOLDER, protocolMap());
    } catch (const DescriptorSetError& error) {
        logInfo("the game's data cannot be read: {}", error.what());
        return stopUnread(error.culprit());
    }
    viewManager->showRequest();
    fresh.connect(ticket_->addr, ticket_->port, guard([this](Event<> outcome) {
                      viewManager->hideRequest();
                      if (outcome.name != Session::EVENT_CONNECTED.name) {
                          ctrl_.getModel().sendChangeLoginStatus(false);
                          return viewManager->showTip(_LANG("CONNECT_SERVER_FAILURE"));
                      }
                      // Whatever fails here, such as a message that no descriptor set describes, would leave the
                      // player before a login that never comes.
                      if (!guarded([this] { handleConnected(); })) stopUnread({});
                  }));
}

void GameServerLogin::stopUnread(const std::string& file) {
    ctrl_.getModel().sendChangeLoginStatus(false);
    // On the next frame, when the box has closed and a new failure can open it again.
    const auto retry = guard([this] { nextFrame([this] { connectServer(); }); });
    const std::string content =
        file.empty() ? _LANG("LOGIN_DATA_UNREADABLE") : formatText(_LANG("LOGIN_DATA_FILE_UNREADABLE"), file);
    viewManager->alert({.name = "DATA_UNREADABLE",
                        .type = AlertViewType::CONFIRM,
                        .title = _LANG("LOGIN_DATA_UNREADABLE_TITLE"),
                        .content = content,
                        .size = UNREADABLE_ALERT_SIZE,
                        .buttons = {{_LANG("UPDATE_RETRY"), retry}, {_LANG("EXIT"), GameCtrl::exitGame}}});
}

void GameServerLogin::handleConnected() {
    viewManager->close(SERVER_LIST_VIEW);
    viewManager->close(CHANGE_COUNT_VIEW);
    ctrl_.getModel().setServerId(ticket_->sid);
    getServerTime();
    loginGameServer();
    ctrl_._loginInfoLog();
    ctrl_.getCodeStr();
}

void GameServerLogin::getServerTime() {
    connection().request(M_Auth.getServerTime,
                         guard(onSuccess([this](const auto& clock) { ctrl_.getModel().setServerTime(clock.time); })));
}

void GameServerLogin::loginGameServer() {
    connection().heartbeat(Global::AUTH_HEARTBEAT_INTERVAL);
    connection().addEventListener(
        Session::EVENT_CLOSED, [this] { handleSessionClosed(); }, watch());
    requestLogin(*this);
}

void GameServerLogin::requestLogin(Scope& owner) {
    const msg::auth::LoginRequest login{.uid = ticket_->account,
                                        .signTime = ticket_->time,
                                        .token = ticket_->token,
                                        .pid = global().PID.value_or(0),
                                        .channelId = global().CHANNEL_ID.value_or(0),
                                        .imei = device().identifier()};
    connection().request(M_Auth.login, login, owner.guard([this](const auto& result) { handleLoginResult(result); }));
}

void GameServerLogin::handleLoginResult(const RequestResult<msg::auth::LoginResponse>& result) {
    const auto& waiting = result.data.waittingInfo;
    if (result.ok() && waiting.selfPos != 0) return queue_.enter([this] { requestLogin(queue_); });

    queue_.leave();
    if (!result.ok()) return refuse(result.errorCode);
    if (result.data.roleId != 0) return handOver(result.data.roleId, std::exchange(roleMadeUnanswered_, false));
    viewManager->showView(CREATE_ROLE_VIEW);
}

void GameServerLogin::createRole(const std::string& nickname, int avatar) {
    const msg::auth::CreateRoleInfo role{.nickname = nickname,
                                         .avatar = avatar,
                                         .pid = global().PID.value_or(0),
                                         .channelId = global().CHANNEL_ID.value_or(0),
                                         .imei = roleImei()};
    connection().request(M_Auth.createRole, role,
                         guard([this](const auto& result) { handleCreateRoleResult(result); }));
}

void GameServerLogin::handleCreateRoleResult(const RequestResult<msg::auth::CreatedRole>& result) {
    // The role was made, but the answer that said so was lost or unreadable: the login's answer names it now.
    // Otherwise each further try would be refused, and the player could not leave the form.
    if (result.errorCode == AuthError::hasRole) {
        viewManager->close(CREATE_ROLE_VIEW);
        roleMadeUnanswered_ = true;
        return requestLogin(*this);
    }
    if (!result.ok()) return refuse(result.errorCode);
    viewManager->close(CREATE_ROLE_VIEW);
    handOver(result.data.roleId, true);
}

void GameServerLogin::handOver(std::int32_t roleId, bool isNewRole) {
    handedOver_ = true;
    ctrl_.getModel().setNewRole(isNewRole);
    controller<GameCtrl>()->authSuccess(roleId);
}

void GameServerLogin::refuse(ErrorCode code) {
    ctrl_.getModel().sendChangeLoginStatus(false);
    viewManager->showErrorMsg(code);
}

void GameServerLogin::handleSessionClosed() {
    queue_.leave();
    const auto relogin = [] {
        modelOf<LoginCtrl>().sendChangeLoginStatus(false);
        controller<GameCtrl>()->relogin();
    };
    viewManager->alert({.name = "disconnected",
                        .type = AlertViewType::INFO,
                        .content = _LANG("DISCONNECTED"),
                        .size = DISCONNECTED_ALERT_SIZE,
                        .buttons = {{.title = _LANG("RELOGIN"), .handler = relogin}}});
}

void GameServerLogin::reset() {
    roleMadeUnanswered_ = false;
    handedOver_ = false;
    queue_.leave();
    dropCallbacks();
}

}  // namespace reef
