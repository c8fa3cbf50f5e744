/*
 * Declares the pot table, byte 0x16, with requests for the state, a bet and a round's details, and
 * two pushes.
 */
#pragma once

#include "app/protocol/modules.h"
#include "msg/pot.h"

namespace reef {

struct PotMessages : ModuleTable {
    using ModuleTable::ModuleTable;

    Request<NoBody, msg::pot::PotInfo> getInfo{this, 0x01, "getInfo"};
    // The answer has no body, so any new state has to come from another entry.
    Request<msg::pot::Bet, NoBody> bet{this, 0x02, "bet"};
    /// The player's guesses in a round.
    Request<msg::pot::RoundOf, msg::pot::Detail> getHistoryDetail{this, 0x03, "getHistoryDetail"};
    /// A round's prize tiers.
    Request<msg::pot::RoundOf, msg::pot::Detail> getRoundDetail{this, 0x04, "getRoundDetail"};

    Push<msg::pot::CodeOpen> handleCodeOpen{this, 0xa1, "handleCodeOpen"};
    Push<msg::pot::NextRound> handleSendAward{this, 0xa2, "handleSendAward"};
};

inline const PotMessages M_Pot{MODULE::POT};

}  // namespace reef
