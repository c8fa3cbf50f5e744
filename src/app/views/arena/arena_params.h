#pragma once

#include "app/models/arena/arena_model.h"

namespace reef {

/// The opening arguments of ARENA_PWD_VIEW: the locked room and its kind, if it has one.
struct ArenaPwdParams {
    ArenaRoom data;
    const ArenaRow* conf = nullptr;
};

/// The opening arguments of ARENA_RESULT_VIEW.
struct ArenaResultParams {
    ArenaModel::Results items;
};

/// The card floor below which the arena refuses a player, whatever the room's fee.
inline constexpr std::int64_t ARENA_CARD_FLOOR = 10;

/// Asks the player to bind a phone before they may play in the arena; true when they must.
bool askForBoundPhone();
/// Asks first when the player already waits in another room, then runs `join`.
void unlessInAnotherArena(std::function<void()> join);
/// Shows goods as an icon and an amount, as the room list and the creation pop-up do.
void showGoods(const AwardItem& goods, class ImageView& icon, class Text& amount);

}  // namespace reef
