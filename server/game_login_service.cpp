/*
 * Takes a connection from a checked token to a playing role, with a queue while the server is
 * full. login() notes the account on the connection and createRole() depends on it, so a new
 * player logs in first, gets a reply without a role, and then creates one. Waiting clients hold
 * their place by repeating the login.
 */
#include "server/game_login_service.h"

#include <algorithm>

#include "app/error_code.h"
#include "app/global.h"
#include "engine/base/strings.h"
#include "server/account_service.h"

namespace reef::server {
namespace {

const FeatureRegistration<GameLoginService> registration;

constexpr std::size_t MAX_NICKNAME_LENGTH = 7;
/// A waiting client asks every second; one that has been silent for this long has given up.
constexpr std::int64_t WAITER_PATIENCE = 10;

}  // namespace

GameLoginService::GameLoginService(LocalServer& server) : Feature(server) {
    onConnection(M_Auth.login, &GameLoginService::login);
    onConnection(M_Auth.createRole, &GameLoginService::createRole);
}

Reply<msg::auth::LoginResponse> GameLoginService::login(Connection& connection,
                                                        const msg::auth::LoginRequest& request) {
    const ErrorCode verdict = feature<AccountService>().checkToken(request.uid, {request.token, request.signTime});
    if (verdict != SystemError::success) return verdict;

    Role* role = roles().findByAccount(request.uid);
    // A role that is already playing is among those online, so it takes no extra place and skips
    // the queue.
    const bool isPlaying = role != nullptr && game().connectionOf(role->id) != nullptr;
    if (const int place = isPlaying ? 0 : placeInQueue(request.uid)) {
        return msg::auth::LoginResponse{.waittingInfo = msg::auth::WaittingInfo{.selfPos = place}};
    }
    connection.account = request.uid;
    if (role == nullptr) return msg::auth::LoginResponse{};
    // A repeated login on the same connection just gets the role's id again.
    if (connection.role() != role) game().logIn(connection, *role);
    return msg::auth::LoginResponse{.roleId = role->id};
}

int GameLoginService::placeInQueue(const std::string& account) {
    // Runs before places are counted, so clients that gave up don't hold back the others.
    std::erase_if(queue_, [this](const Waiter& waiter) { return now() - waiter.lastAsked > WAITER_PATIENCE; });
    auto waiter = std::ranges::find(queue_, account, &Waiter::account);
    if (waiter == queue_.end()) waiter = queue_.insert(waiter, {account});
    waiter->lastAsked = now();

    const auto ahead = static_cast<std::size_t>(waiter - queue_.begin());
    // Those ahead have first claim on free places. With capacity 100 and 98 online, one ahead lets
    // this client in; two ahead make it third.
    if (game().onlineRoles().size() + ahead >= capacity) return static_cast<int>(ahead) + 1;
    queue_.erase(waiter);
    return 0;
}

Reply<msg::auth::CreatedRole> GameLoginService::createRole(Connection& connection,
                                                           const msg::auth::CreateRoleInfo& info) {
    if (connection.account.empty()) return SystemError::notLogin;
    if (roles().findByAccount(connection.account) != nullptr) return AuthError::hasRole;
    // Length is counted in characters, not bytes, so seven Chinese characters pass.
    if (trim(info.nickname).empty() || utf8Length(info.nickname) > MAX_NICKNAME_LENGTH)
        return AuthError::nicknameIsInvalid;
    for (const auto& [id, other] : roles().all()) {
        if (other.nickname == info.nickname) return AuthError::nicknameIsExists;
    }
    // An avatar out of range is moved to the nearest valid one, not refused.
    Role& role = roles().create({.account = connection.account,
                                 .nickname = info.nickname,
                                 .avatar = std::clamp(info.avatar, 1, Global::AVATAR_NUM)});
    game().logIn(connection, role);
    return msg::auth::CreatedRole{.roleId = role.id};
}

}  // namespace reef::server
