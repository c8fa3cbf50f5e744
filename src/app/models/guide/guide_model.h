#pragma once

#include <set>
#include <string>

#include "app/models/model_base.h"

namespace reef {

/// The first steps, in `guide_config`, of the chains that triggers start.
namespace GuideConst::GuideId {
inline constexpr int FUND_JOIN_GUIDE_ID = 1;
inline constexpr int BIND_PHONE_GUIDE_ID = 101;
inline constexpr int CHANGE_GUN_ID = 10001;
}  // namespace GuideConst::GuideId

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
