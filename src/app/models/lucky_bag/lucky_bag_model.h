#pragma once

#include <string>
#include <vector>

#include "app/models/award_item.h"
#include "app/models/draw_records.h"
#include "app/models/model_base.h"
#include "msg/lucky_bag.h"

namespace reef {

using LuckyBagInfo = msg::lucky_bag::LuckyBagInfo;
using LuckyRecord = msg::lucky_bag::LuckyRecord;

/// Something that a bag can hold.
struct LuckyBagRow {
    static constexpr std::string_view TABLE = "lucky_bag_config";
    static LuckyBagRow fromJson(const Json& row);

    int id = 0;
    std::string icon;
    std::string content;
    /// Whether the window's prize list shows it, and what stands there in English.
    bool display = false;
    std::string icon_idr;
    std::string content_idr;
    AwardItem award;
};

/// The bags that the player holds, and the latest lucky openings: everybody's and their own.
class LuckyBagModel : public ModelBase {
public:
    using Type = DrawRecordList;
    using NewRecords = NewDrawRecords<LuckyRecord>;
    using PrizeRecords = std::vector<msg::common::PrizeRecord>;

    static constexpr std::size_t RECORDS_KEPT = 10;

    static constexpr Event<> EVENT_GET_LUCKY_BAG_INFO{"EVENT_GET_LUCKY_BAG_INFO"};
    static constexpr Event<NewRecords> EVENT_LUCKY_BAG_RECORDS{"EVENT_LUCKY_BAG_RECORDS"};
    static constexpr Event<PrizeRecords> EVENT_LUCKY_BAG_GOODS_RECORDS{"EVENT_LUCKY_BAG_GOODS_RECORDS"};
    /// The count of bags held changed on its own push, which may come after the reply of the opening that spent them.
    static constexpr Event<> EVENT_LUCKY_BAG_NUM{"EVENT_LUCKY_BAG_NUM"};

    void setInfo(LuckyBagInfo info);
    const LuckyBagInfo& getInfo() const { return info_; }
    int getBagNum() const { return info_.bagNum; }
    void setBagNum(int bags);
    void checkRedPoint() const;

    /// Records and shows what was drawn from `num` bags. Ids without a row are skipped.
    void openSuc(const std::vector<int>& ids, int num);
    void addRecord(const LuckyRecord& record);
    void setGoodsRecords(const PrizeRecords& records) { dispatchEvent(EVENT_LUCKY_BAG_GOODS_RECORDS, records); }

private:
    LuckyBagInfo info_;
};

}  // namespace reef
