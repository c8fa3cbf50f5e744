#pragma once

#include <functional>

#include "app/models/activity/activity_const.h"

namespace reef {

/// The opening arguments of `ACTIVITY_VIEW`.
struct ActivityViewParams {
    /// The activity whose page is shown first, whenever its top tab is shown; 0 for none in particular.
    int activityId = 0;
    /// The top tab shown first, a `TypeTab`.
    int type = ActivityConst::TypeTab::WELFARE;
    /// Runs after the close button has closed the centre, and not when a page closes it to lead elsewhere.
    std::function<void()> closeHandler;
};

}  // namespace reef
