#include "server/role_store.h"

#include <map>
#include <string_view>

#include "engine/base/error.h"
#include "server/saved_state.h"

namespace reef::server {
namespace {

/// Well above 2000, up to which the client takes a role for a robot.
constexpr RoleId FIRST_ROLE_ID = 100001;

}  // namespace

RoleStore::RoleStore(SavedState& state) {
    state.keep("roles", roles_);
    // An account plays one role: a second one that names it would take the first one's player.
    std::map<std::string_view, RoleId> owners;
    for (const auto& [id, role] : roles_.plain()) {
        if (role.account.empty()) continue;
        if (const auto [owner, isNew] = owners.emplace(role.account, id); !isNew) {
            state.refuseRecords(fmt::format("roles.{}.account", id),
                                fmt::format("an account of its own, not that of role {}", owner->second));
        }
    }
}

Role& RoleStore::create(Role role) {
    const RoleId id = roles_.empty() ? FIRST_ROLE_ID : roles_.rbegin()->first + 1;
    role.id = id;
    Role& stored = roles_[id] = std::move(role);
    created(stored);
    return stored;
}

Role* RoleStore::find(RoleId id) {
    const auto found = roles_.find(id);
    return found == roles_.end() ? nullptr : &found->second;
}

Role* RoleStore::findByAccount(std::string_view account) {
    for (const auto& [id, role] : roles_.plain()) {
        if (role.account == account) return find(id);
    }
    return nullptr;
}

Role& RoleStore::at(RoleId id) {
    Role* role = find(id);
    if (!role) fail("there is no role {}", id);
    return *role;
}

}  // namespace reef::server
