/*
 * Places room cards in a scroll list and marks the taken seats on one card. The two functions
 * share no state and work on nodes that the caller passes in.
 */
#include "app/views/common_view/room_grid.h"

#include <algorithm>
#include <string>

#include "app/models/catch_fish/catch_fish_config.h"
#include "app/models/role/avatar.h"
#include "engine/ui/image_view.h"
#include "engine/ui/scroll_view.h"

namespace reef {
namespace {

constexpr int COLUMNS = 2;
/// Between the two columns.
constexpr float COLUMN_GAP = 100;

}  // namespace

void layRoomsOut(ScrollView& list, const std::vector<Node*>& cards) {
    if (cards.empty()) return;
    const Size card = cards.front()->size();
    // Rounds up, so that an odd last card still gets a line: 5 cards give (5 + 1) / 2 = 3 lines.
    const std::size_t lineCount = (cards.size() + COLUMNS - 1) / COLUMNS;
    const auto lines = static_cast<float>(lineCount);
    Size content = list.contentSize();
    content.height = std::max(content.height, lines * card.height);
    list.setContentSize(content);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const auto column = static_cast<float>(i % COLUMNS);
        const std::size_t lineIndex = i / COLUMNS;
        const auto line = static_cast<float>(lineIndex);
        cards[i]->setPosition(column * (card.width + COLUMN_GAP), content.height - (line + 1) * card.height);
    }
}

void showRoomSeats(Node& card, const std::vector<msg::catch_fish::VipSeat>& seats) {
    // All panels are hidden first, so a card filled again does not keep a player who has left.
    for (int seat = 1; seat <= SEAT_COUNT; ++seat) card.child("pnlAvatar" + std::to_string(seat)).setVisible(false);
    for (const auto& seat : seats) {
        if (!isSeat(seat.pos)) continue;
        Node& panel = card.child("pnlAvatar" + std::to_string(seat.pos));
        panel.setVisible(true);
        panel.child<ImageView>("imgAvatar").setImage(avatarImage(seat.avatar));
    }
}

}  // namespace reef
