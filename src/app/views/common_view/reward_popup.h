#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/models/award_item.h"
#include "app/views/view_base.h"

namespace reef {

class ViewManager;

/// The opening arguments of AWARD_VIEW, AWARDS_VIEW and AWARD_GUN_VIEW. Features use `showAwards` and need none.
struct AwardViewParams {
    /// Empty for a reward without picture.
    std::string icon;
    std::string desc;
    float fontSize = 40;
};
struct AwardsViewParams {
    std::vector<AwardItem> awards;
};
struct AwardGunViewParams {
    int gunId = 0;
    std::string goodsName;
};

/// What the three reward pop-ups share: the turning light, the dropping title, and the closing by tap or time.
class RewardPopup : public ViewBase {
public:
    /// Opens the pop-up that suits the rewards. One that is open already keeps its picture, and takes the callback on.
    static void open(ViewManager& views, AwardParams params);

protected:
    RewardPopup() : ViewBase(LAYOUT_NAME) {}

    /// `content` stands at the centre of the screen.
    virtual void showRewards(Node& content) = 0;

private:
    static constexpr std::string_view LAYOUT_NAME = "reward_popup";

    void onCreate() final;
    void finish();

    std::vector<std::function<void()>> callbacks_;
};

}  // namespace reef
