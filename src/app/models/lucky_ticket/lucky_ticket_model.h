#pragma once

#include <optional>

#include "app/models/model_base.h"
#include "msg/pot.h"

namespace reef {

using PotInfo = msg::pot::PotInfo;

/// The lucky ticket's current round, the rounds the player bet in and the numbers drawn, as the server last told them.
class LuckyTicketModel : public ModelBase {
public:
    enum class Type { SELF = 1, RECORD = 2 };
    struct GuessSuc {
        msg::pot::Bet data;
        /// The current round joined the player's list.
        bool isNew = false;
    };

    static constexpr Event<> EVENT_GET_INFO{"EVENT_GET_INFO"};
    static constexpr Event<GuessSuc> EVENT_GUESS_SUC{"EVENT_GUESS_SUC"};
    /// Both kinds of detail: the listener knows which it asked for.
    static constexpr Event<msg::pot::Detail> EVENT_GET_RECORD_SUC{"EVENT_GET_RECORD_SUC"};
    static constexpr Event<> EVENT_CODE_OPEN{"EVENT_CODE_OPEN"};
    static constexpr Event<> EVENT_NEXT_ROUND_OPEN{"EVENT_NEXT_ROUND_OPEN"};

    void setInfo(PotInfo info);
    /// Empty before the first reply.
    const std::optional<PotInfo>& getInfo() const { return info_; }

    /// Without a round record it only reports the bet, which is then never new.
    void betSuc(const msg::pot::Bet& sent);
    void setHistoryDetail(const msg::pot::Detail& detail) { dispatchEvent(EVENT_GET_RECORD_SUC, detail); }
    void setRoundDetail(const msg::pot::Detail& detail) { dispatchEvent(EVENT_GET_RECORD_SUC, detail); }
    /// Both pushes change nothing while no round record is held; the next reply brings the state.
    void codeOpen(const msg::pot::CodeOpen& drawn);
    void nextRoundOpen(const msg::pot::NextRound& round);

private:
    std::optional<PotInfo> info_;
};

}  // namespace reef
