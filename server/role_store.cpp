#include "server/role_store.h"

#include "engine/base/error.h"
#include "server/saved_state.h"

namespace reef::server {
namespace {

/// Well above 2000, up to which the client takes a role for a robot.
constexpr RoleId FIRST_ROLE_ID = 100001;

}  // namespace

RoleStore::RoleStore(SavedState& state) {
    state.keep("roles", roles_);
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
