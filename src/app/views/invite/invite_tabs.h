#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/models/invite/invite_records.h"
#include "utils/json.h"

namespace reef {

class Node;
class Button;

/// The content of one tab of the invitation window, bound to its panel.
class InviteTab {
public:
    explicit InviteTab(Node& panel) : panel_(panel) {}

    void showMyView();
    void hideMyView();

protected:
    Node& panel_;
};

/// "Gifts for inviting": the invitation text to copy, and the treasure cards that invited players have earned, claimed
/// one by one. Each claim remembers its own row's cards, so a quick second claim cannot show the first one's.
class RechargeView : public InviteTab {
public:
    /// `record` counts a step of the window's log.
    RechargeView(Node& panel, std::function<void(int)> record);

    void updateOrderInfo(const InviteOrders& orders);
    void updateCopyInfo(const InviteText& text);
    void updateInviteGift(const std::string& orderId);

private:
    void copyText();
    void claim(const InviteOrder& order);

    std::function<void(int)> record_;
    bool isTextRequested_ = false;
    std::optional<std::string> text_;
    /// The cards of each claim that awaits its answer, by order id.
    std::map<std::string, std::int64_t> pendingClaims_;
};

/// "Gift for being invited": the player names the inviter once, and receives the gift.
class PlayView : public InviteTab {
public:
    PlayView(Node& panel, std::function<void(int)> record);

    void updateInviteAward();

private:
    std::function<void(int)> record_;
};

/// "Earnings ranking": the best inviters, medals for the first three.
class RankView : public InviteTab {
public:
    explicit RankView(Node& panel) : InviteTab(panel) {}

    void updateRankData(const std::vector<InviteRank>& ranking);
};

}  // namespace reef
