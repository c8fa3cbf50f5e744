#pragma once

#include "app/my_app.h"

namespace reef {

/// Whether a store's reviewer may be playing: the build is made for review, or the version status says so.
inline bool isUnderReview() {
    return app->switches.IS_SUBMIT || !app->cdnStatus;
}

}  // namespace reef
