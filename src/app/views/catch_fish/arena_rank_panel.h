#pragma once

#include <memory>

#include "app/views/view_base.h"

namespace reef {

class CatchFishCtrl;

/// The live ranking of a match: its players' scores, highest first, the own one lit, and the time left to its end.
class ArenaRankPanel : public ViewBase {
public:
    static constexpr std::string_view LAYOUT_NAME = "arena_rank_panel";
    static constexpr int ROWS = 4;

    explicit ArenaRankPanel(std::shared_ptr<CatchFishCtrl> ctrl);

private:
    void onCreate() override;
    void handleUpdateScore();
    void handleUpdate();

    std::shared_ptr<CatchFishCtrl> ctrl_;
};

}  // namespace reef
