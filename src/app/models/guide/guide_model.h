#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"

#include "app/models/model_base.h"

namespace reef {

/// The first steps, in `guide_config`, of the chains that triggers start.
namespace GuideConst::GuideId {
inline constexpr int FUND_JOIN_GUIDE_ID = 1;
inline constexpr int BIND_PHONE_GUIDE_ID = 101;
inline constexpr int CHANGE_GUN_ID = 10001;
}  // namespace GuideConst::GuideId

class Json;

/// A step of the guide, in `guide_config`: which widget of which view it points at, what the captain says, and how
/// the arrow, the sign and the speech stand around the widget.
struct GuideRow {
    static constexpr std::string_view TABLE = "guide_config";
    static GuideRow fromJson(const Json& row);

    struct Mark {
        Vec2 offset;
        float scale = 1;
    };

    int id = 0;
    /// 0, or a missing row, ends the chain.
    int nextId = 0;
    /// The text, already in the player's language.
    std::string content;
    /// The view key, the widget, and perhaps the widget whose shape is cut out in its place.
    std::string viewKey;
    std::string widget;
    std::optional<std::string> highlight;
    /// 1 points up, 2 down, 3 left, 4 right.
    int arrowDir = 2;
    Mark arrow;
    Mark sign;
    Vec2 offset;
    bool isBgFlip = false;
    bool isGirlFlip = false;
    Vec2 girlOffset{150, 10};
    Vec2 textOffset{-140, 70};
    /// The step ends when the widget's action reports its end, not at the tap.
    bool doNextLimit = false;
    /// Passed over when the view's menu is already open.
    bool canSkip = false;
};

/// The chains of the step guide that wait for the fishing screen.
class GuideModel : public ModelBase {
public:
    /// With the name of the widget whose action has completed.
    static constexpr Event<std::string> EVENT_DO_NEXT{"EVENT_DO_NEXT"};
    static constexpr Event<> EVENT_CLOSE_NEW_USER_GUIDE{"EVENT_CLOSE_NEW_USER_GUIDE"};

    void setGuideStatusById(int id, bool pending) {
        if (pending) {
            pending_.insert(id);
        } else {
            pending_.erase(id);
        }
    }
    bool getGuideStatusById(int id) const { return pending_.contains(id); }
    const std::set<int>& getGuideTb() const { return pending_; }
    bool isHasPreGuide() const { return !pending_.empty(); }

private:
    std::set<int> pending_;
};

}  // namespace reef
