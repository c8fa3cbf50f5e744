#pragma once

#include "app/models/shop/shop_tables.h"

namespace reef {

class ImageView;

/// The opening arguments of ROLE_GUN_TIPS.
struct RoleGunTipsParams {
    /// A gun or a gift pack.
    ShopRow info;
};

/// How the player stands to an item of the bag. A gift pack is never owned.
enum class Ownership { missing, owned, equipped };

Ownership ownershipOf(int itemId);

/// Gives a state badge its colour and its text, which is the child of that name.
void showOwnership(ImageView& badge, std::string_view textName, Ownership state);

}  // namespace reef
