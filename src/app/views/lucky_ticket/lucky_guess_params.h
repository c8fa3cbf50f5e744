#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/models/lucky_ticket/lucky_ticket_model.h"

namespace reef {

/// The opening arguments of LUCKY_GUESS_RESULT: one round's drawn number, with the player's guesses or its prize tiers.
struct LuckyGuessResultParams {
    struct Row {
        std::string content1;
        std::string content2;
        std::int64_t content3 = 0;
        /// The prize tier that a guess reached.
        std::optional<int> pos;
    };

    std::string title;
    LuckyTicketModel::Type type = LuckyTicketModel::Type::SELF;
    int round = 0;
    std::string luckyNum;
    std::vector<Row> list;
};

}  // namespace reef
