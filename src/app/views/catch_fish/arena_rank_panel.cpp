/*
 * Fills a fixed number of rows with the room's scores and shows the time left. A score event
 * redraws the rows, while a timer rewrites the time every second. Nothing is ranked on creation,
 * so whoever adds the panel must raise the first score event.
 */
#include "app/views/catch_fish/arena_rank_panel.h"

#include <algorithm>

#include "app/controllers/catch_fish_ctrl.h"
#include "app/models/catalogues.h"
#include "app/utils/display_text.h"
#include "app/utils/lang.h"
#include "engine/ui/text.h"

namespace reef {

ArenaRankPanel::ArenaRankPanel(std::shared_ptr<CatchFishCtrl> ctrl) : ViewBase(LAYOUT_NAME), ctrl_(std::move(ctrl)) {}

void ArenaRankPanel::onCreate() {
    setName("arenaRankPanel");
    setSize(child("pnlRank").size());
    child<Text>("txtTitle").setText(_LANG("ARENA_RANK_TITLE"));
    child<Text>("txtLeftTimeTitle").setText(_LANG("ARENA_LEFT_TIME_TITLE"));
    for (int row = 1; row <= ROWS; ++row) child("pnlRank" + std::to_string(row)).child("imgSelected").setVisible(false);
    setModel(ctrl_->getModel());
    addModelEvent(CatchFishModel::EVENT_UPDATE_SCORE, &ArenaRankPanel::handleUpdateScore);
    every(1, [this] { handleUpdate(); });
}

void ArenaRankPanel::handleUpdateScore() {
    CatchFishModel& room = ctrl_->getModel();
    std::vector<std::pair<int, std::int64_t>> scores;
    for (const auto& [roleId, player] : room.getPlayers()) scores.emplace_back(roleId, player.score);
    // Works on a copy, so the room's players keep their order. Equal scores stay in that order
    // too: 50, 80, 50 becomes 80, 50, 50, and the fourth row is blank.
    std::ranges::stable_sort(scores, std::greater{}, &std::pair<int, std::int64_t>::second);
    for (int row = 1; row <= ROWS; ++row) {
        Node& line = child("pnlRank" + std::to_string(row));
        const bool isHeld = row <= std::ssize(scores);
        // A room of fewer players leaves the rows below them blank.
        line.child<Text>("txtScore").setText(isHeld ? countOf(scores[row - 1].second) : "");
        // isHeld is tested first, which keeps the index inside the list.
        line.child("imgSelected").setVisible(isHeld && room.isMe(scores[row - 1].first));
    }
}

void ArenaRankPanel::handleUpdate() {
    CatchFishModel& room = ctrl_->getModel();
    // The end is in milliseconds and the clock in seconds: an end of 90000 at time 60 leaves 30.
    const double left = static_cast<double>(room.getRoomInfo().endTime) / 1000 - room.getNowTime();
    // Once the end has passed, the last time written stays.
    if (left < 0) return;
    child<Text>("txtLeftTime").setText(formatLeftTime(left));
}

}  // namespace reef
