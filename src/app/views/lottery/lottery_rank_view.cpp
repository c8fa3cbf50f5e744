/*
 * Shows the draw ranking in a popup whose rows come from one template, pnlItem. onCreate sets the
 * fixed texts and subscribes to the ranking event before it asks the controller for the ranking,
 * so the reply finds its listener. show then numbers the entries in the order they arrive and
 * fills the list, and the entry with the player's own role id also fills the separate row,
 * pnlMyItem.
 */
#include "app/controllers/lottery_ctrl.h"
#include "app/controllers/role_ctrl.h"
#include "app/models/catalogues.h"
#include "app/utils/lang.h"
#include "app/views/common_view/popup_view.h"
#include "app/views/view_registry.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"

namespace reef {
namespace {

constexpr Size CONTENT_SIZE{560, 400};
constexpr Color NAME_COLOUR{255, 165, 0};
constexpr Color AWARD_COLOUR{0, 255, 0};

/// Who has drawn most on the hunt board, in the server's order, and where the player stands.
class LotteryRankView : public PopupView {
public:
    static constexpr std::string_view LAYOUT_NAME = "lottery_rank_view";

    LotteryRankView() : PopupView({.size = CONTENT_SIZE, .title = _LANG("LOTTERY_RANK_TITLE")}, LAYOUT_NAME) {}

private:
    void onCreate() override {
        const char* heads[] = {"TXT_RANK", "TXT_NAME", "TXT_JOIN_NUM", "TXT_REWARD"};
        // The widget names count from 1 and the array from 0, so heads[0] lands in txtTitle1 and
        // heads[3] in txtTitle4.
        for (int i = 0; i < 4; ++i)
            child("pnlTitle").child<Text>("txtTitle" + std::to_string(i + 1)).setText(_LANG(heads[i]));
        child<Text>("txt_myRank").setText(_LANG("TXT_MY_RANK"));
        // The name is known without the server. The other columns of this row are set only if the
        // ranking contains the player.
        child("pnlMyItem").child<Text>("txtContent2").setText(modelOf<RoleCtrl>().getNickName());
        listen(ctrl_->getModel(), LotteryModel::EVENT_GET_LOTTERY_RANK_INFO,
               [this](const auto& ranking) { show(ranking); });
        ctrl_->getRank();
    }

    // Serves the list rows and the player's own row alike, so both must have txtContent1 to
    // txtContent4.
    static void fill(Node& row, int rank, const msg::lottery::RankEntry& entry) {
        row.child<Text>("txtContent1").setText(std::to_string(rank));
        row.child<Text>("txtContent2").setText(entry.nickname);
        row.child<Text>("txtContent3").setText(countOf(entry.joinTimes));
        row.child<Text>("txtContent4").setText(countOf(entry.award) + "Coin");
    }

    void show(const LotteryModel::Ranking& ranking) {
        auto& list = child<ListView>("listRecord");
        const int self = modelOf<RoleCtrl>().getRoleId();
        int rank = 0;
        for (const auto& entry : ranking) {
            Widget& row = list.addCopy(child<Widget>("pnlItem"));
            row.setVisible(true);
            // The rank is the position in the list: the first entry gets 1, and equal join counts
            // still get different ranks.
            fill(row, ++rank, entry);
            row.child<Text>("txtContent2").setTextColor(NAME_COLOUR);
            row.child<Text>("txtContent4").setTextColor(AWARD_COLOUR);
            if (entry.roleId == self) fill(child("pnlMyItem"), rank, entry);
        }
    }

    const std::shared_ptr<LotteryCtrl> ctrl_ = controller<LotteryCtrl>();
};

const ViewRegistration<LotteryRankView> registration{LOTTERY_RANK};

}  // namespace
}  // namespace reef
