/*
 * Derives from the role model how the player stands to an item, and draws that state on a badge.
 * The state is worked out afresh at each call, so callers must ask again after a change.
 */
#include "app/views/role/bag_item.h"

#include <algorithm>

#include "app/controllers/role_ctrl.h"
#include "app/utils/lang.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"

namespace reef {

Ownership ownershipOf(int itemId) {
    const RoleModel& role = modelOf<RoleCtrl>();
    // Possession comes first: an equipped id that is not among the guns counts as missing.
    if (std::ranges::count(role.getGuns(), itemId) == 0) return Ownership::missing;
    return role.getGun() == itemId ? Ownership::equipped : Ownership::owned;
}

void showOwnership(ImageView& badge, std::string_view textName, Ownership state) {
    const auto show = [&](std::string_view image, std::string_view textKey) {
        badge.setImage(image);
        badge.child<Text>(textName).setText(_LANG(textKey));
    };
    switch (state) {
        case Ownership::missing: return show("role_info/badge_missing.png", "NO_HAVE");
        case Ownership::owned: return show("role_info/badge_owned.png", "OWNED");
        case Ownership::equipped: return show("role_info/badge_equipped.png", "EQUIPPED");
    }
}

}  // namespace reef
