/*
 * Lets the player type or draw a number, choose the number of bets and place them. The number
 * lives in the edit box as text and the bets in bets_, and guess reads both when the button is
 * tapped. It checks the cards, the length and the digits before it passes the bet to the
 * controller.
 */
#include <algorithm>

#include "app/controllers/lucky_ticket_ctrl.h"
#include "app/controllers/role_ctrl.h"
#include "app/global.h"
#include "app/models/catalogues.h"
#include "app/utils/lang.h"
#include "app/utils/widget_factory.h"
#include "app/views/common_view/checked_input.h"
#include "app/views/common_view/popup_view.h"
#include "app/views/view_manager.h"
#include "app/views/view_registry.h"
#include "engine/time/random.h"
#include "engine/ui/button.h"

namespace reef {
namespace {

constexpr Size CONTENT_SIZE{500, 280};
constexpr Size CODE_BOX_SIZE{300, 50};
constexpr float CODE_FONT_SIZE = 20;
constexpr std::size_t CODE_LENGTH = 5;
constexpr float CODE_LEFT = 10, CODE_RAISE = 30;

/// Taking a guess: a five-digit number, and how many bets go on it at five treasure cards each.
class LuckyGuessView : public PopupView {
public:
    static constexpr std::string_view LAYOUT_NAME = "lucky_guess_view";

    LuckyGuessView() : PopupView({.size = CONTENT_SIZE, .title = _LANG("LUCKY_TICKET_TITLE")}, LAYOUT_NAME) {}

private:
    void onCreate() override {
        auto box = WidgetFactory::newEditBox({.size = CODE_BOX_SIZE,
                                              .background = "common/input.png",
                                              .fontSize = CODE_FONT_SIZE,
                                              .maxLength = CODE_LENGTH,
                                              .inputMode = InputMode::phoneNumber,
                                              .placeHolder = _LANG("LUCKY_TICKET_NUM_INPUT")});
        trimWhenEdited(*box);
        box->setName("editCode");
        // Anchored at the middle of its left edge, so CODE_LEFT places that edge and CODE_RAISE
        // the box's vertical centre.
        box->setAnchor({0, 0.5f});
        box->setPosition(CODE_LEFT, CODE_RAISE);
        code_ = &child("pnlNums").addChild(box);
        child<Text>("txtSelectTitle").setText(_LANG("LUCKY_TICKET_SELECT_TITLE"));
        // Reducing stops at 1. Adding has no ceiling here; a cost beyond the player's cards is
        // turned away in guess.
        child<Button>("btnReduce").onTap([this] { setBets(std::max(bets_ - 1, 1)); });
        child<Button>("btnAdd").onTap([this] { setBets(bets_ + 1); });
        child("btnRandom").child<Text>("txtBtn").setText(_LANG("LUCKY_TICKET_RANDOM_LABEL"));
        child<Button>("btnRandom").onTap([this] { drawNumber(); });
        child("btnGuess").child<Text>("txtBtn").setText(_LANG("LUCKY_TICKET_OK_LABEL"));
        child<Button>("btnGuess").onTap([this] { guess(); });
        setBets(1);
    }

    // Widened before the multiplication, so the product is worked out in 64 bits and not in int.
    std::int64_t cost() const { return std::int64_t{Global::LUCKY_TICKET_GUESS_COST} * bets_; }

    // Every change of the bets goes through here, which keeps the shown count and cost in step
    // with bets_. onCreate calls it once to fill both texts.
    void setBets(int bets) {
        bets_ = bets;
        child<Text>("txtGuessNum").setText(countOf(bets_));
        child("pnlCost").child<Text>("txtCost").setText(countOf(cost()));
    }

    void drawNumber() {
        std::string number;
        // Drawn digit by digit as text, so leading zeros survive: 0, 0, 4, 2, 7 gives 00427, which
        // still has the length that guess asks for.
        for (std::size_t i = 0; i < CODE_LENGTH; ++i) number += static_cast<char>('0' + rng().between(0, 9));
        code_->setText(number);
    }

    void guess() {
        const std::string code = code_->getText();
        // The first failed check decides the tip, so a player short of cards is told that even if
        // the box is empty. A cost equal to the cards held passes.
        if (cost() > modelOf<RoleCtrl>().getTreasure()) return viewManager->showTip(_LANG("LUCKY_TICKET_NOT_ENOUGH"));
        if (code.size() != CODE_LENGTH) return viewManager->showTip(_LANG("LUCKY_TICKET_CODE_COUNT_ERROR"));
        // The box can hold characters other than digits: 12+45 has the right length and is turned
        // away here.
        if (!std::ranges::all_of(code, [](char c) { return c >= '0' && c <= '9'; })) {
            return viewManager->showTip(_LANG("LUCKY_TICKET_CODE_FORMAT_ERROR"));
        }
        controller<LuckyTicketCtrl>()->bet(code, bets_);
    }

    // Points at the box held by pnlNums, and is null until onCreate has added it.
    EditBox* code_ = nullptr;
    int bets_ = 1;
};

const ViewRegistration<LuckyGuessView> registration{LUCKY_GUESS};

}  // namespace
}  // namespace reef
