#include "app/models/lucky_ticket/lucky_ticket_model.h"

#include <algorithm>

#include "app/utils/lang.h"
#include "app/views/view_manager.h"

namespace reef {

void LuckyTicketModel::setInfo(PotInfo info) {
    info_ = std::move(info);
    dispatchEvent(EVENT_GET_INFO);
}

void LuckyTicketModel::betSuc(const msg::pot::Bet& sent) {
    bool isNew = false;
    if (info_) {
        auto& mine = info_->list;
        isNew = std::ranges::find(mine, info_->curRound, &msg::pot::RoundRow::round) == mine.end();
        if (isNew) mine.insert(mine.begin(), {.round = info_->curRound, .code = ""});
    }
    dispatchEvent(EVENT_GUESS_SUC, {sent, isNew});
    viewManager->showTip(_LANG("LUCKY_TICKET_BET_SUC"));
}

void LuckyTicketModel::codeOpen(const msg::pot::CodeOpen& drawn) {
    if (!info_) return;
    info_->luckyNum = drawn.luckyNum;
    info_->isOpen = true;
    info_->leftSec = drawn.leftSec;
    info_->sysList.insert(info_->sysList.begin(), {.round = info_->curRound, .code = drawn.luckyNum});
    auto& mine = info_->list;
    const auto bet = std::ranges::find(mine, info_->curRound, &msg::pot::RoundRow::round);
    if (bet != mine.end()) bet->code = drawn.luckyNum;
    dispatchEvent(EVENT_CODE_OPEN);
}

void LuckyTicketModel::nextRoundOpen(const msg::pot::NextRound& round) {
    if (!info_) return;
    info_->luckyNum = "";
    info_->isOpen = false;
    info_->leftSec = round.leftSec;
    info_->goldNum = round.goldNum;
    info_->curRound = round.round;
    dispatchEvent(EVENT_NEXT_ROUND_OPEN);
}

}  // namespace reef
