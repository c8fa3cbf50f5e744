#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/models/award_item.h"
#include "app/models/model_base.h"
#include "msg/crazy_box.h"

namespace reef {

struct CrazyBoxInfo : msg::crazy_box::Info {
    /// The further recharge that earns the next opening; 0 when the cycle has no more.
    std::int64_t needRecharge = 0;
};

/// A prize of one cycle.
struct CrazyRow {
    static constexpr std::string_view TABLE = "crazy_config";
    static CrazyRow fromJson(const Json& row);

    int id = 0;
    int cycle = 0;
    std::string content;
    std::string icon;
    AwardItem award;
};

/// The twelve boxes of the current cycle, and the openings that recharging has earned.
class CrazyBoxModel : public ModelBase {
public:
    static constexpr int BOXES_PER_CYCLE = 12;

    struct Opening {
        /// A row of `crazy_config`.
        int id = 0;
        int pos = 0;
    };

    static constexpr Event<> EVENT_GET_INFO{"EVENT_GET_INFO"};
    static constexpr Event<Opening> EVENT_OPEN_SUC{"EVENT_OPEN_SUC"};

    void setInfo(const msg::crazy_box::Info& info);
    const std::optional<CrazyBoxInfo>& getInfo() const { return info_; }
    /// Empty without info, and for a cycle that the table lacks.
    const std::vector<const CrazyRow*>& getConf() const { return rows_; }
    /// From a box's position to the prize found in it.
    const std::map<int, int>& getOpenBox() const { return opened_; }
    void openSuc(Opening opening);
    void checkRedPoint() const;

private:
    std::int64_t rechargeToNextOpening() const;

    std::optional<CrazyBoxInfo> info_;
    std::vector<const CrazyRow*> rows_;
    std::map<int, int> opened_;
};

}  // namespace reef
