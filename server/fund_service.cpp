/*
 * Carries prize rounds from their first entry to the announced result and answers the web pages
 * that show them. join() and fill() both go through enter(), which appends the entry and calls
 * draw() once the round is full; draw() settles the winner at once and appends the successor. A
 * repeating check later marks the result as announced and pushes it to the players. Open and past
 * rounds share rounds_, and drawnAt and announced tell their state. Appending to rounds_ can move
 * its elements, so a reference to a round must not be used after an entry that may fill it.
 */
#include "server/fund_service.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "app/error_code.h"
#include "engine/base/error.h"
#include "engine/system/crypto.h"
#include "engine/system/files.h"
#include "server/content_service.h"
#include "server/delivery_addresses.h"
#include "server/fund_prizes.h"
#include "server/wallet.h"

namespace reef::server {
namespace {

const FeatureRegistration<FundService> registration;

// picture() cuts this prefix off the request path by its length, so the route has to be registered
// with the same constant.
constexpr std::string_view PICTURE_ROUTE = "/content/prizes/";
constexpr std::string_view PICTURE_FOLDER = "/res/fund_prize/";
/// How many of the hunt's latest entries make up a draw's sum.
constexpr std::size_t TERMS = 5;
constexpr std::size_t LATEST_ROUNDS = 20;
// The value with which a client asks markRead() to clear the finished list; WON_LIST does the same
// for the won list.
constexpr int FINISHED_LIST = 1;
/// A client hears pushes of the treasure hunt once its game has started, a moment after the login.
constexpr double LOGIN_PUSH_DELAY = 2;
constexpr int WON_LIST = 2;
constexpr int MILLIS_A_SECOND = 1000;
// Seconds between the seeded entries of neighbouring prizes.
constexpr std::int64_t SEED_SPACING = 60;

struct Prize {
    int itemId;
    Words title;
    // Entries that fill a round, and the divisor whose remainder picks the lucky ticket.
    int roundSize;
    // File name without folder and extension, which pictureOf() adds.
    const char* picture;
    /// Entries that others hold in the first round.
    int seeded;
};

// Seeded entries bypass enter() and so trigger no draw. Keep seeded below the round size, as with
// 7 of 10 for the first prize, or the first round would be full yet never drawn.
constexpr Prize PRIZES[] = {{1, fund::PHONE, 10, "prize_01", 7},      {2, fund::GOLD_BAR, 50, "prize_02", 12},
                            {3, fund::CREDIT_100, 20, "prize_03", 5}, {4, fund::CARD_300, 30, "prize_04", 18},
                            {5, fund::Q_COINS, 15, "prize_05", 2},    {6, fund::CARD_500, 60, "prize_06", 41},
                            {7, fund::CREDIT_50, 10, "prize_07", 0}};

/// Takes the prize's name.
constexpr Words SHOW_OFF{"我在夺宝中赢得了{}！", "I won {} in the treasure hunt!"};

struct HelpEntry {
    Words question;
    Words reply;
};

constexpr HelpEntry HELP[] = {
    {{"什么是夺宝？", "What is the treasure hunt?"},
     {"每件奖品分期开奖。每张<font color=#ffe27a>寻宝卡</font>换一个人次，每个人次得到一个号码。",
      "Each prize is drawn in rounds. Every <font color=#ffe27a>treasure card</font> buys one entry, and every entry "
      "gets a number."}},
    {{"怎样开奖？", "How is a round drawn?"},
     {"一期人次满后，取全场最后5个参与时间（时分秒毫秒）相加得到数值A，除以本期总人次C取余数，再加10000001，"
      "即为幸运号码D。",
      "Once a round is full, the times of the last 5 entries of the whole hunt (hours, minutes, seconds and "
      "milliseconds) are added up to a value A. The remainder of A divided by the round's entries C, plus 10000001, "
      "is the lucky number D."}},
    {{"奖品怎样发放？", "How do I get my prize?"},
     {"中奖后请在<font color=#ffe27a>收货地址</font>中填好手机号和地址，奖品将在7个工作日内寄出。",
      "After a win, enter your phone number and address under <font color=#ffe27a>Delivery address</font>; the "
      "prize is sent within 7 working days."}},
    {{"兑换商城是什么？", "What is the exchange shop?"},
     {"兑换商城按标价直接用寻宝卡换取实物，无需等待开奖。",
      "The exchange shop trades treasure cards for real goods at their marked price, with no draw to wait for."}}};

// Gives null for an unknown id. join() tests for that; callers that dereference the result at once
// pass the id of an existing round.
const Prize* prizeOf(int itemId) {
    const auto* found = std::ranges::find(PRIZES, itemId, &Prize::itemId);
    return found != std::end(PRIZES) ? found : nullptr;
}

// Tickets are handed out without gaps, so this sum is also the offset of the next free ticket from
// FIRST_TICKET.
int takenIn(const FundService::Round& round) {
    int taken = 0;
    for (const auto& entry : round.entries) taken += entry.count;
    return taken;
}

// Entries of OTHERS count as one holder, whatever their nicknames.
int heldBy(const FundService::Round& round, RoleId role) {
    int held = 0;
    for (const auto& entry : round.entries)
        if (entry.role == role) held += entry.count;
    return held;
}

/// The ticket numbers that the role holds in the round, in the order they were bought.
Json ticketsOf(const FundService::Round& round, RoleId role) {
    Json numbers = Json::array();
    // An entry of 3 that starts at 10000004 gives 10000004, 10000005 and 10000006. For another
    // role's entry the inner loop ends before its first pass.
    for (const auto& entry : round.entries)
        for (int n = 0; entry.role == role && n < entry.count; ++n) numbers.push(entry.firstTicket + n);
    return numbers;
}

/// The moment as a whole number of the form HHMMSSmmm.
std::int64_t termValue(const DeviceClock& clock, std::int64_t time, int millis) {
    const LocalDate at = clock.localDate(time);
    // 14:05:09 and 37 ms give 140509037. The digits are not elapsed time: from 14:05:59.999 to
    // 14:06:00.000 the value jumps by 40001. Only within one second does a millisecond add exactly
    // 1, which steer() relies on.
    return ((at.hour * 100 + at.minute) * 100 + at.second) * 1000LL + millis;
}

}  // namespace

FundService::FundService(LocalServer& server) : Feature(server) {
    keep("fundRounds", rounds_);
    keep("fundUnread", unread_);
    // Others' entries of the first rounds were made a minute apart before the hunt opened, so that its first draws
    // too add up as many entries as their page says.
    std::int64_t seededAt = now() - std::ssize(PRIZES) * SEED_SPACING;
    for (const Prize& prize : PRIZES) {
        // Advances for skipped prizes too, so each has its own slot. With seven prizes the first
        // entry lies 360 seconds back and the sixth 60; the seventh prize has nothing seeded.
        seededAt += SEED_SPACING;
        // One round of the prize, open or drawn, is enough to skip it, so kept rounds are not
        // seeded a second time.
        if (std::ranges::any_of(rounds_, [&](const Round& round) { return round.itemId == prize.itemId; })) continue;
        rounds_.push_back({.itemId = prize.itemId});
        if (prize.seeded > 0)
            rounds_.back().entries.push_back(
                {.nickname = "Marlin", .count = prize.seeded, .firstTicket = FIRST_TICKET, .time = seededAt});
    }

    on(M_Fund.join, &FundService::join);
    on(M_Fund.readFundRecord, &FundService::markRead);
    onWeb("getShopItems", &FundService::shopItems);
    onWeb("getHistoryRounds", &FundService::historyRounds);
    onWeb("getLuckyCardCalDetail", &FundService::calculation);
    onWeb("getRoleRunRounds", &FundService::runningRounds);
    onWeb("getRoleFinishRounds", &FundService::finishedRounds);
    onWeb("getRoleLuckyRounds", &FundService::wonRounds);
    onWeb("getLastFinishRounds", &FundService::latestRounds);
    // say() picks the wording at run time, so fmt cannot check it while compiling. Each wording
    // must have no more than the one {} for the item's name, or fmt throws.
    onWeb("getShowOffInfo", [this](const HttpRequest& request) {
        return Json::object({{"url", "https://reefshot.example/share"},
                             {"content", fmt::format(fmt::runtime(say(SHOW_OFF)), request.text("itemName"))}});
    });
    onWeb("getfundCustomer", [this](const HttpRequest&) {
        Json list = Json::array();
        for (const HelpEntry& entry : HELP)
            list.push(Json::object({{"question", say(entry.question)}, {"reply", say(entry.reply)}}));
        return list;
    });
    route(std::string(PICTURE_ROUTE), &FundService::picture);
    // The check compares stored times instead of starting a timer per draw, so it also finds a
    // round whose wait ended while no check ran.
    every(1, [this] { announceDue(); });
    // Results announced while the player was away are told at the next login.
    game().roleEntered.add([this](Role& role) {
        // Runs after the handler has returned, so it holds the id, not the reference to the role.
        // The lists are read then, and count what was announced or marked read meanwhile.
        after(LOGIN_PUSH_DELAY, [this, id = role.id] {
            const Unread& unread = unread_[id];
            if (!unread.finished.empty() || !unread.won.empty()) tellUnread(id);
        });
    });
}

FundService::Round& FundService::openRound(int itemId) {
    // Successors are appended, so the search from the back meets the open round early. draw() adds
    // one for each round it closes, which keeps this from failing.
    for (auto round = rounds_.rbegin(); round != rounds_.rend(); ++round)
        if (round->itemId == itemId && round->drawnAt == 0) return *round;
    fail("the prize {} has no open round", itemId);
}

void FundService::fill(int itemId, int entries, const std::string& nickname) {
    Round& round = openRound(itemId);
    // With 7 of 10 taken, a wish for 5 entries is cut to 3, which fills the round and draws it. A
    // wish of zero or less adds nothing.
    const int count = std::min(entries, prizeOf(itemId)->roundSize - takenIn(round));
    if (count > 0) enter(round, OTHERS, nickname, count);
}

Reply<std::int32_t> FundService::join(Role& role, const msg::fund::Join& request) {
    const Prize* prize = prizeOf(request.itemId);
    if (prize == nullptr) return FundError::itemClose;
    Round& round = openRound(prize->itemId);
    // The round may have filled since the client last saw it; the cards must not go into its
    // successor unasked.
    if (request.round != round.round) return FundError::roundClose;
    // Checked before the payment, so a role with an address problem keeps its cards.
    if (const auto problem = feature<DeliveryAddresses>().problemOf(role.id)) return *problem;
    const int taken = takenIn(round);
    // A negative number would turn the charge below into a gift of cards.
    if (request.joinNum <= 0) return FundError::serverError;
    if (request.joinNum > prize->roundSize - taken) return {FundError::itemSoldOut, taken};
    // The payment is the last step that can refuse; after it the entry is made in any case.
    if (!feature<Wallet>().addTreasure(role, -request.joinNum)) return FundError::serverError;
    enter(round, role.id, role.nickname, request.joinNum);
    joined(role);
    // Computed from the count read earlier, because enter() may have drawn the round and moved it
    // in memory.
    return taken + request.joinNum;
}

void FundService::enter(Round& round, RoleId role, const std::string& nickname, int count) {
    // One reading of the clock gives both parts, so they belong to the same instant: a moment
    // ending in .5678 leaves 567 milliseconds.
    const double moment = clock().now();
    const auto time = static_cast<std::int64_t>(moment);
    const int millis = static_cast<int>((moment - std::floor(moment)) * MILLIS_A_SECOND);
    // takenIn() runs before the entry is appended: with 7 entries taken the new one starts at
    // 10000008.
    round.entries.push_back({.role = role,
                             .nickname = nickname,
                             .count = count,
                             .firstTicket = FIRST_TICKET + takenIn(round),
                             .time = time,
                             .millis = millis});
    // Now the sum includes the new entry, so the one that fills the round sets off the draw.
    if (takenIn(round) >= prizeOf(round.itemId)->roundSize) draw(round);
}

std::vector<FundService::Term> FundService::latestTerms() const {
    // The sum takes the hunt's latest entries, of any prize, up to the one that filled the round.
    std::vector<Term> all;
    for (const Round& each : rounds_)
        for (const Entry& entry : each.entries)
            if (entry.time > 0) all.push_back({each.itemId, entry.nickname, entry.time, entry.millis});
    std::ranges::stable_sort(
        all, [](const Term& a, const Term& b) { return std::tie(a.time, a.millis) > std::tie(b.time, b.millis); });
    // Early in the hunt there may be fewer entries than TERMS; without the minimum, resize() would
    // pad the list with blank terms.
    all.resize(std::min(all.size(), TERMS));
    return all;
}

std::int64_t FundService::sumOf(const std::vector<Term>& terms) const {
    std::int64_t sum = 0;
    for (const Term& term : terms) sum += termValue(clock(), term.time, term.millis);
    return sum;
}

void FundService::steer(Round& round, RoleId role) const {
    // A role without an entry in this round leaves the draw as it falls.
    const auto chosen = std::ranges::find(round.entries, role, &Entry::role);
    if (chosen == round.entries.end()) return;
    const int size = prizeOf(round.itemId)->roundSize;
    const std::int64_t wanted = chosen->firstTicket - FIRST_TICKET;
    // The shift that turns the sum's remainder into the wanted offset. With size 10, offset 3 and
    // a sum ending in 8, 3 - 8 is -5; adding the size makes it 5, since % keeps the sign in C++.
    int shift = static_cast<int>(((wanted - sumOf(latestTerms()) % size) % size + size) % size);
    // Within the same second, either later or earlier.
    Entry& filling = round.entries.back();
    // At 997 ms a shift of 5 would leave the second, so it becomes -5 and gives 992. Going a whole
    // round size back keeps the remainder, and with sizes up to 60 the result stays at 940 or
    // above.
    if (filling.millis + shift >= MILLIS_A_SECOND) shift -= size;
    filling.millis += shift;
}

void FundService::draw(Round& round) {
    // Comes before the terms are stored, since it changes the last entry's milliseconds. The
    // exchange clears the wish first, so it holds for one draw even if the role has no entry here.
    if (fixedWinner_) steer(round, *std::exchange(fixedWinner_, std::nullopt));
    round.terms = latestTerms();
    round.sum = sumOf(round.terms);
    // The remainder runs from 0 to the size less one, which matches the tickets handed out. A sum
    // of 700000128 in a round of 50 leaves 28 and gives 10000029.
    round.luckyNumber = round.sum % prizeOf(round.itemId)->roundSize + FIRST_TICKET;
    for (const Entry& entry : round.entries) {
        // The upper bound is excluded, as it is the next entry's first ticket. The ranges don't
        // overlap, so one entry at most matches.
        if (round.luckyNumber >= entry.firstTicket && round.luckyNumber < entry.firstTicket + entry.count) {
            round.winner = entry.role;
            round.winnerName = entry.nickname;
        }
    }
    // A value other than 0 closes the round and starts the wait for the announcement.
    round.drawnAt = now();
    // Has to come last, because growing rounds_ can leave the round reference dangling.
    rounds_.push_back({.itemId = round.itemId, .round = round.round + 1});
}

void FundService::announceDue() {
    // Due rounds are noted by number first, so that no loop over rounds_ is running while
    // announce() changes them and sends pushes.
    std::vector<RoundRef> due;
    for (const Round& round : rounds_)
        if (round.drawnAt > 0 && !round.announced && now() >= round.drawnAt + DRAW_DELAY)
            due.push_back({round.itemId, round.round});
    for (const RoundRef& round : due) announce(round.itemId, round.round);
}

void FundService::announce(int itemId, int number) {
    const auto found = std::ranges::find_if(
        rounds_, [&](const Round& round) { return round.itemId == itemId && round.round == number; });
    if (found == rounds_.end()) return;
    Round* round = &*found;
    // Set before the pushes, so a client that reacts by asking for its finished rounds finds this
    // one.
    round->announced = true;
    // A role with several entries in the round gets one notice.
    std::set<RoleId> players;
    for (const Entry& entry : round->entries)
        if (entry.role != OTHERS) players.insert(entry.role);
    for (const RoleId role : players) {
        Unread& unread = unread_[role];
        unread.finished.push_back({itemId, number});
        // The winner's round goes into both lists, and each is cleared on its own by markRead().
        if (role == round->winner) unread.won.push_back({itemId, number});
        tellUnread(role);
    }
}

// Sends the full lists, not just the newest result. They stay as they are until markRead(), so a
// later push repeats what is still unread.
void FundService::tellUnread(RoleId role) {
    msg::fund::UnreadRecord body;
    for (const RoundRef& seen : unread_[role].finished)
        body.recordInfoList.push_back({seen.itemId, seen.round, say(prizeOf(seen.itemId)->title)});
    for (const RoundRef& seen : unread_[role].won)
        body.luckyRecordInfoList.push_back({seen.itemId, seen.round, say(prizeOf(seen.itemId)->title)});
    push(role, M_Fund.onSyncFundRecord, body);
}

void FundService::markRead(Role& role, std::int32_t list) {
    if (list == FINISHED_LIST) unread_[role.id].finished.clear();
    if (list == WON_LIST) unread_[role.id].won.clear();
}

// Finds open and drawn rounds alike, or gives null. The pointer lasts until rounds_ next grows.
const FundService::Round* FundService::findRound(int itemId, int number) const {
    const auto found = std::ranges::find_if(
        rounds_, [&](const Round& round) { return round.itemId == itemId && round.round == number; });
    return found != rounds_.end() ? &*found : nullptr;
}

// Reads and hashes the file on each call. If it can't be read, the address is still given, with an
// empty checksum.
Json FundService::pictureOf(const std::string& name) const {
    const auto bytes = readFile(fmt::format("{}{}{}.png", options().packagePath, PICTURE_FOLDER, name));
    return Json::object({{"image", fmt::format("{}prizes/{}.png", feature<ContentService>().url(), name)},
                         {"md5", bytes ? md5(*bytes) : std::string()}});
}

HttpResponse FundService::picture(const HttpRequest& request) const {
    const std::string name = request.path.substr(PICTURE_ROUTE.size());
    // The name comes from the request and must not lead out of the picture folder, so it is tested
    // before the path is built.
    if (!isSafeRelativePath(name)) return {HTTP_NOT_FOUND};
    auto bytes = readFile(fmt::format("{}{}{}", options().packagePath, PICTURE_FOLDER, name));
    if (!bytes) return {HTTP_NOT_FOUND};
    return {HTTP_OK, std::move(*bytes)};
}

// The fields that the round lists have in common; each page adds its own to the returned record.
Json FundService::joinedFields(const Round& round) const {
    const Prize& prize = *prizeOf(round.itemId);
    Json record = pictureOf(prize.picture);
    record.set("itemId", round.itemId);
    record.set("round", round.round);
    record.set("title", say(prize.title));
    record.set("maxJoinNum", prize.roundSize);
    return record;
}

ApiReply FundService::shopItems(const HttpRequest&) {
    Json list = Json::array();
    for (const Prize& prize : PRIZES) {
        const Round& round = openRound(prize.itemId);
        Json item = joinedFields(round);
        item.set("count", takenIn(round));
        list.push(std::move(item));
    }
    return list;
}

ApiReply FundService::historyRounds(const HttpRequest& request) {
    Json list = Json::array();
    for (auto round = rounds_.rbegin(); round != rounds_.rend(); ++round) {
        // A round still in its wait is left out, since its record would give the winner away.
        if (round->itemId != request.number("itemId") || !round->announced) continue;
        list.push(Json::object({{"round", round->round},
                                {"nickname", round->winnerName},
                                {"count", heldBy(*round, round->winner)},
                                {"ticketId", round->luckyNumber},
                                {"logTime", fund::dateTimeText(clock(), round->drawnAt)}}));
    }
    return list;
}

ApiReply FundService::calculation(const HttpRequest& request) {
    const Round* round =
        findRound(static_cast<int>(request.number("itemId")), static_cast<int>(request.number("round")));
    if (round == nullptr || round->drawnAt == 0) return Json();
    Json records = Json::array();
    // Uses the terms stored by the draw, as later entries would change what latestTerms() gives.
    for (const Term& term : round->terms) {
        // Milliseconds are padded to three digits, so 7 shows as 007 and matches the end of num.
        // The flag marks entries for the same prize, whichever round they were in.
        records.push(
            Json::object({{"time", fmt::format("{}.{:03}", clock().formatDate("%H:%M:%S", term.time), term.millis)},
                          {"num", std::to_string(termValue(clock(), term.time, term.millis))},
                          {"nickname", term.nickname},
                          {"flag", term.itemId == round->itemId}}));
    }
    return Json::object({{"aPoint", std::to_string(round->sum)},
                         {"maxJoinNum", prizeOf(round->itemId)->roundSize},
                         {"lucyNum", round->luckyNumber},
                         {"records", std::move(records)}});
}

ApiReply FundService::runningRounds(const HttpRequest& request) {
    const auto role = static_cast<RoleId>(request.number("roleId"));
    Json list = Json::array();
    for (const Round& round : rounds_) {
        // A drawn round counts as running until it is announced, so the player sees a countdown,
        // not the result.
        if (round.announced || heldBy(round, role) == 0) continue;
        Json record = joinedFields(round);
        record.set("joinNum", heldBy(round, role));
        record.set("leftNum", prizeOf(round.itemId)->roundSize - takenIn(round));
        record.set("cardNums", ticketsOf(round, role));
        // Drawn 12 seconds ago leaves 18. The lower bound covers the moment between the end of the
        // wait and the check that announces it.
        if (round.drawnAt > 0) record.set("leftTime", std::max<std::int64_t>(0, round.drawnAt + DRAW_DELAY - now()));
        list.push(std::move(record));
    }
    return list;
}

ApiReply FundService::finishedRounds(const HttpRequest& request) {
    const auto role = static_cast<RoleId>(request.number("roleId"));
    Json list = Json::array();
    for (auto round = rounds_.rbegin(); round != rounds_.rend(); ++round) {
        if (!round->announced || heldBy(*round, role) == 0) continue;
        Json record = joinedFields(*round);
        record.set("joinNum", heldBy(*round, role));
        record.set("cardNums", ticketsOf(*round, role));
        record.set("winJoinNum", heldBy(*round, round->winner));
        record.set("winNickname", round->winnerName);
        record.set("winNum", round->luckyNumber);
        record.set("winRoleId", round->winner);
        record.set("endTime", fund::dateTimeText(clock(), round->drawnAt));
        list.push(std::move(record));
    }
    return list;
}

ApiReply FundService::wonRounds(const HttpRequest& request) {
    const auto role = static_cast<RoleId>(request.number("roleId"));
    Json list = Json::array();
    for (auto round = rounds_.rbegin(); round != rounds_.rend(); ++round) {
        // OTHERS is also the default winner, so a request for that id lists nothing.
        if (!round->announced || round->winner != role || role == OTHERS) continue;
        Json record = joinedFields(*round);
        record.set("winJoinNum", heldBy(*round, role));
        record.set("winNum", round->luckyNumber);
        record.set("endTime", fund::dateTimeText(clock(), round->drawnAt));
        record.set("status", say(fund::NOT_SHIPPED));
        list.push(std::move(record));
    }
    return list;
}

ApiReply FundService::latestRounds(const HttpRequest& request) {
    // "true" lists the rounds that are waiting for their result too; "false" only those that are shown.
    const bool withWaiting = request.text("flag") == "true";
    std::vector<const Round*> drawn;
    for (const Round& round : rounds_)
        if (round.drawnAt > 0 && (withWaiting || round.announced)) drawn.push_back(&round);
    // rounds_ is ordered by when rounds opened, and prizes fill at different speeds, so the draw
    // times need sorting. The cut to LATEST_ROUNDS must follow, or it would drop recent draws.
    std::ranges::stable_sort(drawn, [](const Round* a, const Round* b) { return a->drawnAt > b->drawnAt; });
    drawn.resize(std::min(drawn.size(), LATEST_ROUNDS));
    Json list = Json::array();
    for (const Round* round : drawn) {
        Json record = joinedFields(*round);
        record.set("winJoinNum", heldBy(*round, round->winner));
        record.set("winNickname", round->winnerName);
        record.set("endTime", fund::dateTimeText(clock(), round->drawnAt));
        // The field is present only while the result is pending.
        if (!round->announced) record.set("leftTime", std::max<std::int64_t>(0, round->drawnAt + DRAW_DELAY - now()));
        list.push(std::move(record));
    }
    return list;
}

}  // namespace reef::server
