#pragma once

#include <optional>
#include <string>

#include "app/models/model_base.h"
#include "msg/box.h"
#include "utils/json.h"

namespace reef {

/// A treasure chest, bought with gold for treasure cards.
struct BoxRow {
    static constexpr std::string_view TABLE = "box";
    static BoxRow fromJson(const Json& row);

    int id = 0;
    std::string name;
    std::string desc;
    /// A sprite frame, without ".png".
    std::string icon;
    std::int64_t cost = 0;
    int rank = 0;
};

/// The chests' openings left, which count while the recharge tally is below its top.
class BoxModel : public ModelBase {
public:
    static constexpr Event<> EVENT_GET_INFO{"EVENT_GET_INFO"};
    /// The treasure cards won.
    static constexpr Event<int> EVENT_OPEN{"EVENT_OPEN"};

    void setInfo(msg::box::BoxInfo info);
    const std::optional<msg::box::BoxInfo>& getInfo() const { return info_; }
    /// The openings left of a chest; 0 where the list has no entry.
    int countOf(int id) const;
    bool isCounted() const { return info_ && info_->curChargeNum < info_->maxChargeNum; }
    /// Lowers the chest's count, where the list has one.
    void openSuc(int cards, int id);

private:
    std::optional<msg::box::BoxInfo> info_;
};

}  // namespace reef
