#pragma once

namespace reef {

/// The opening arguments of `ACTIVITY_VIEW`.
struct ActivityViewParams {
    /// The activity whose page is shown first; 0 for none in particular.
    int activityId = 0;
};

}  // namespace reef
