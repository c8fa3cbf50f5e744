/*
 * Shows one round from the parameters it is opened with and asks no controller for anything. Two
 * choices shape the popup: whether the round has a drawn number, and whether the rows are the
 * player's guesses or the prize tiers. Together they decide the headings, the third column and the
 * badges.
 */
#include "app/models/catalogues.h"
#include "app/utils/lang.h"
#include "app/views/common_view/popup_view.h"
#include "app/views/lucky_ticket/lucky_guess_params.h"
#include "app/views/view_registry.h"
#include "engine/base/format.h"
#include "engine/ui/image_view.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"

namespace reef {
namespace {

using Type = LuckyTicketModel::Type;

constexpr Size CONTENT_SIZE{550, 300};
/// The tiers that have a badge.
constexpr int TIER_BADGES = 3;
constexpr Color GOLD_COLOUR = Color::rgb(0xFFCD00);

/// One round of the lucky ticket: its drawn number, and either the player's guesses or what each prize tier paid.
class LuckyGuessResult : public PopupView {
public:
    static constexpr std::string_view LAYOUT_NAME = "lucky_guess_result_view";

    // The base class is initialised before params_, so the title is read while params is still
    // whole; only then is it moved.
    explicit LuckyGuessResult(LuckyGuessResultParams params)
        : PopupView({.size = CONTENT_SIZE, .title = params.title}, LAYOUT_NAME), params_(std::move(params)) {}

private:
    void onCreate() override {
        child<Text>("txtRound").setText(formatText(_LANG("LUCKY_TICKET_ROUND_TITLE"), params_.round));
        // An empty number means that the round has not been drawn. The number with its heading and
        // the unopened notice take turns, so exactly one of them shows.
        const bool drawn = !params_.luckyNum.empty();
        child("txtRightTitle").setVisible(drawn);
        child<Text>("txtRightTitle").setText(_LANG("LUCKY_TICKET_RIGHT_NUM_TITLE"));
        child("txtRightNum").setVisible(drawn);
        child<Text>("txtRightNum").setText(params_.luckyNum);
        child("txtUnopenTitle").setVisible(!drawn);
        child<Text>("txtUnopenTitle").setText(_LANG("LUCKY_TICKET_UNOPEN"));

        const bool isSelf = params_.type == Type::SELF;
        // The third column is hidden only for the player's guesses in an undrawn round. Prize
        // tiers show it in either state.
        const bool thirdShown = !isSelf || drawn;
        for (int n = 1; n <= 3; ++n) {
            auto& title = child("pnlTitle").child<Text>("txtTitle" + std::to_string(n));
            // Guesses take titles 1 to 3 and tiers 4 to 6, so the second column of the tier list
            // reads LUCKY_TICKET_RESULT_TITLE_5.
            title.setText(_LANG("LUCKY_TICKET_RESULT_TITLE_" + std::to_string(isSelf ? n : n + 3)));
        }
        child("pnlTitle").child("txtTitle3").setVisible(thirdShown);

        auto& list = child<ListView>("listRecord");
        for (const auto& row : params_.list) {
            Widget& item = list.addCopy(child<Widget>("pnlItem"));
            item.setVisible(true);
            const std::string tier = "LUCKY_TICKET_POS_" + row.content1;
            // A guess is shown as it is. For a tier, content1 completes a text key, so "1" looks
            // up LUCKY_TICKET_POS_1; a tier without such a text falls back to content1 itself.
            item.child<Text>("txtContent1").setText(isSelf || !hasText(tier) ? row.content1 : _LANG(tier));
            item.child<Text>("txtContent2").setText(row.content2);
            auto& gold = item.child<Text>("txtContent3");
            gold.setText(row.content3 == 0 ? "-" : countOf(row.content3));
            gold.setTextColor(GOLD_COLOUR);
            gold.setVisible(thirdShown);
            auto& badge = item.child<ImageView>("imgSign");
            // The optional is tested before it is read. The range keeps the file name to sign_1 to
            // sign_3: a guess with pos 4, or with none, gets no badge.
            const bool badged = thirdShown && row.pos && *row.pos >= 1 && *row.pos <= TIER_BADGES;
            badge.setVisible(badged);
            if (badged) badge.setImage("lucky_ticket/sign_" + std::to_string(*row.pos) + ".png");
        }
        child("txtEmpty").setVisible(params_.list.empty());
    }

    LuckyGuessResultParams params_;
};

const ViewRegistration<LuckyGuessResult, LuckyGuessResultParams> registration{LUCKY_GUESS_RESULT};

}  // namespace
}  // namespace reef
