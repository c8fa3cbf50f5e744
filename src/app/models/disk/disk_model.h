#pragma once

#include <string_view>

#include "app/models/award_item.h"
#include "app/models/model_base.h"
#include "msg/disk.h"

namespace reef {

/// A prize of the daily wheel. The ids count its sectors clockwise from the top.
struct DiskRow {
    static constexpr std::string_view TABLE = "disk";
    static DiskRow fromJson(const Json& row);

    /// Degrees clockwise from straight up to the middle of its sector.
    float angle() const;

    int id = 0;
    AwardItem award;
};

/// The daily wheel keeps no state: the drawn prize goes straight to its screen.
class DiskModel : public ModelBase {
public:
    /// Opens the wheel. A reviewer is not shown it, and goes on to the next pop-up of the login.
    static void rollSuc(const msg::disk::Roll& roll);
};

}  // namespace reef
