#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/models/award_item.h"
#include "app/models/draw_records.h"
#include "app/models/model_base.h"
#include "msg/lottery.h"

namespace reef {

using LotteryInfo = msg::lottery::LotteryInfo;
using BoardRecord = msg::lottery::BoardRecord;

/// A prize of the hunt board, in the slot of its id.
struct LotteryRow {
    static constexpr std::string_view TABLE = "lottery_config";
    static LotteryRow fromJson(const Json& row);

    int id = 0;
    std::string icon;
    std::string content;
    AwardItem award;
};

/// The hunt board's award total and its two record lists: everybody's wins and the player's own.
class LotteryModel : public ModelBase {
public:
    using Type = DrawRecordList;
    using NewRecords = NewDrawRecords<BoardRecord>;
    struct Drawn {
        /// The prizes as the server drew them, repeats included.
        std::vector<int> awards;
        std::int64_t totalAward = 0;
        /// Brings the own new records into the board's list; the board calls it when its lamps have stopped.
        std::function<void()> callback;
    };
    using PrizeRecords = std::vector<msg::common::PrizeRecord>;
    using Ranking = std::vector<msg::lottery::RankEntry>;

    static constexpr std::size_t RECORDS_KEPT = 10;

    static constexpr Event<> EVENT_GET_LOTTERY_INFO{"EVENT_GET_LOTTERY_INFO"};
    static constexpr Event<Drawn> EVENT_LOTTERY_SUC{"EVENT_LOTTERY_SUC"};
    static constexpr Event<NewRecords> EVENT_LOTTERY_RECORDS{"EVENT_LOTTERY_RECORDS"};
    static constexpr Event<PrizeRecords> EVENT_LOTTERY_GOODS_RECORDS{"EVENT_LOTTERY_GOODS_RECORDS"};
    static constexpr Event<Ranking> EVENT_GET_LOTTERY_RANK_INFO{"EVENT_GET_LOTTERY_RANK_INFO"};

    void setInfo(LotteryInfo info);
    /// Empty before the first reply.
    const std::optional<LotteryInfo>& getInfo() const { return info_; }
    void setRankInfo(const Ranking& ranking) { dispatchEvent(EVENT_GET_LOTTERY_RANK_INFO, ranking); }
    void setGoodsRecords(const PrizeRecords& records) { dispatchEvent(EVENT_LOTTERY_GOODS_RECORDS, records); }

    /// Records the player's wins and adds the guns among them. Without a state the records live only in the events;
    /// the next `getInfo` brings the lists.
    void openSuc(const msg::lottery::Drawn& drawn);
    /// Another player's win. Ignored before the first state.
    void addRecord(const BoardRecord& record);

private:
    std::optional<LotteryInfo> info_;
};

}  // namespace reef
