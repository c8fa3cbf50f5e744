/*
 * Unfolds every question on the fund's help page and checks that each has one answer of its own,
 * placed clear of the question after it.
 */
#include <set>
#include <string>

#include "app/views/common_view/html_label.h"
#include "engine/ui/list_view.h"
#include "support/game_test.h"

namespace reef::test {
namespace {

using FundHelp = GameTest;

TEST_F(FundHelp, EachQuestionUnfoldsItsOwnAnswerAboveTheNextQuestion) {
    startConnected();
    viewManager->showView(FUND_HELP_VIEW);
    player.wait(0.5);
    const auto& entries = player.find<ListView>("listFormulaDetail").items();
    ASSERT_GE(entries.size(), 3U);
    const std::size_t count = entries.size();
    // All entries are unfolded before anything is measured, so the bounds below belong to the
    // final layout.
    for (std::size_t n = 1; n <= count; ++n) player.tap("helpEntry" + std::to_string(n) + "/pnlShow").wait(0.3);

    // A set drops equal texts, so its size reaches the number of entries only if no two answers
    // are the same.
    std::set<std::string> shown;
    for (std::size_t n = 1; n <= count; ++n) {
        const std::string entry = "helpEntry" + std::to_string(n);
        const auto answers = player.find(entry + "/pnlRecords").children();
        ASSERT_EQ(answers.size(), 1U) << entry;
        const auto& answer = dynamic_cast<const HTMLLabel&>(*answers.front());
        shown.insert(answer.shownText());
        if (n == count) continue;
        const Rect next = player.find("helpEntry" + std::to_string(n + 1) + "/pnlShow").worldBounds();
        // Here y is the lower edge and top() the upper one: the answer has to end at or above the
        // next question's top.
        EXPECT_GE(answer.worldBounds().y, next.top()) << entry << " runs under the next question";
    }
    EXPECT_EQ(shown.size(), count) << "each answer is its own question's";
}

}  // namespace
}  // namespace reef::test
