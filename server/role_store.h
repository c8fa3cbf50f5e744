#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "server/hook.h"
#include "server/kept_map.h"

namespace reef::server {

class SavedState;

using RoleId = std::int32_t;

/// What every feature may need of a player. What only one needs, it keeps itself under the role's id.
struct Role {
    RoleId id = 0;
    std::string account;
    std::string nickname;
    int avatar = 1;
    std::int64_t gold = 0;
    /// Treasure cards.
    std::int64_t treasure = 0;
    /// The equipped gun, the multiplier in use and the owned guns.
    int gun = 1;
    int gunLevel = 10;
    std::vector<int> guns{1};

    static constexpr std::string_view KEY_FIELD = "id";
    static constexpr std::array<std::string_view, 2> AMOUNTS{"gold", "treasure"};
    static void forEachField(auto& self, auto&& visit) {
        visit("id", self.id);
        visit("account", self.account);
        visit("nickname", self.nickname);
        visit("avatar", self.avatar);
        visit("gold", self.gold);
        visit("treasure", self.treasure);
        visit("gun", self.gun);
        visit("gunLevel", self.gunLevel);
        visit("guns", self.guns);
    }
};

/// All roles, online or not. A role is never removed, so a reference to one stays good; but one whose creation is
/// refused never was, with the log-in that held it.
class RoleStore {
public:
    explicit RoleStore(SavedState& state);

    /// Gives the role its id, stores it and tells `created`.
    Role& create(Role role);

    /// Null when there is no such role.
    Role* find(RoleId id);
    Role* findByAccount(std::string_view account);
    /// A missing role is an error.
    Role& at(RoleId id);
    const std::map<RoleId, Role, std::less<>>& all() const { return roles_.plain(); }
    /// A role in play changes through the references that its connection and its room hold, so it is looked at
    /// whenever changes are saved, from `watch` until as many `unwatch` calls.
    void watch(RoleId id) { roles_.watch(id); }
    void unwatch(RoleId id) { roles_.unwatch(id); }

    /// Where a feature gives a new role its start: gold, a welcome mail.
    Hook<Role&> created;

private:
    KeptMap<RoleId, Role> roles_;
};

}  // namespace reef::server
