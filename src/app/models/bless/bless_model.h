#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/models/model_base.h"
#include "msg/bless.h"
#include "utils/json.h"

namespace reef {

/// An item that the player may bless.
struct BlessRow {
    static constexpr std::string_view TABLE = "bless_config";
    static BlessRow fromJson(const Json& row);

    int id = 0;
    std::string content;
    std::string icon;
};

/// The player's luck with each blessing item, in millionths of full luck.
class BlessModel : public ModelBase {
public:
    static constexpr int FULL_LUCK = 1000000;

    struct Blessed {
        int luckValue = 0;
        int id = 0;
        /// A bless, rather than a claim.
        bool isBless = false;
    };
    using PrizeRecords = std::vector<msg::common::PrizeRecord>;

    static constexpr Event<> EVENT_GET_INFO{"EVENT_GET_INFO"};
    static constexpr Event<Blessed> EVENT_BLEES_SUC{"EVENT_BLEES_SUC"};
    static constexpr Event<PrizeRecords> EVENT_BLESS_GOODS_RECORDS{"EVENT_BLESS_GOODS_RECORDS"};

    void setInfo(const std::vector<msg::bless::Luck>& infos);
    const std::map<int, int>& getInfo() const { return luck_; }
    /// Whether a `getInfo` reply has arrived.
    bool hasInfo() const { return hasInfo_; }
    /// A luck as the window shows it: a percentage of at most four decimals, "0.28%", "100%".
    static std::string percentOf(int luck);
    /// 0 for an item without an entry.
    int luckOf(int id) const;
    void updateInfo(const Blessed& blessed);
    void setBlessAwards(const PrizeRecords& records) { dispatchEvent(EVENT_BLESS_GOODS_RECORDS, records); }

private:
    std::map<int, int> luck_;
    bool hasInfo_ = false;
};

}  // namespace reef
