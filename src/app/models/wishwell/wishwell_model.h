#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/models/model_base.h"
#include "msg/wish_pool.h"
#include "utils/json.h"

namespace reef {

/// A prize of the wishing well, in the slot of its id, and in prize panel `display` when that is above 0.
struct WishWellRow {
    static constexpr std::string_view TABLE = "wish_well_config";
    static WishWellRow fromJson(const Json& row);

    int id = 0;
    /// In the configured language: the English rows have images and names of their own.
    std::string icon;
    std::string content;
    int display = 0;
};

/// The wishing well's pool: how many prizes are left, and how many of each prize on show.
class WishwellModel : public ModelBase {
public:
    static constexpr int POOL_SIZE = 100000;
    using PrizeRecords = std::vector<msg::common::PrizeRecord>;

    static constexpr Event<> EVENT_GET_INFO{"EVENT_GET_INFO"};
    /// The wished prizes, repeats included.
    static constexpr Event<std::vector<int>> EVENT_WISH_SUC{"EVENT_WISH_SUC"};
    static constexpr Event<PrizeRecords> EVENT_WISHWELL_GOODS_RECORDS{"EVENT_WISHWELL_GOODS_RECORDS"};

    void setInfo(msg::wish_pool::PoolInfo info);
    const std::optional<msg::wish_pool::PoolInfo>& getInfo() const { return info_; }
    void setGoodsRecords(const PrizeRecords& records) { dispatchEvent(EVENT_WISHWELL_GOODS_RECORDS, records); }
    void wishSuc(const std::vector<int>& ids) { dispatchEvent(EVENT_WISH_SUC, ids); }

private:
    std::optional<msg::wish_pool::PoolInfo> info_;
};

}  // namespace reef
