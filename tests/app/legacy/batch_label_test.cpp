/*
 * Checks a label that draws many separately placed texts as one line of letters, following their
 * ids, widths and positions.
 */
#include "app/views/legacy/batch_label.h"

#include "engine/base/error.h"
#include "engine/engine.h"
#include "engine/text/letter_label.h"
#include "support/game_test.h"

namespace reef::legacy::test {
namespace {

using reef::test::GameTest;

class BatchLabels : public GameTest {
protected:
    BatchLabels() { startEmpty(); }
};

TEST_F(BatchLabels, ManyTextsShareOneLineAndEachIsCentredWhereItIsPut) {
    auto& batch = engine().scene()->add<BatchLabel>(BatchLabel::Params{.fontSize = 20});
    EXPECT_EQ(batch.addLabel("9"), 1);
    batch.removeLabel(1);
    // Ids are not reused: 1 was removed, yet the next text gets 2.
    const int one = batch.addLabel("7");
    const int many = batch.addLabel("+120");
    EXPECT_EQ(one, 2);
    EXPECT_EQ(batch.render().text(), "7+120");
    // A single letter has no width here, while several letters do.
    EXPECT_EQ(batch.widthOf(one), 0);
    EXPECT_GT(batch.widthOf(many), 0);

    const LetterLabel& line = batch.render();
    batch.setLabelPosition(one, 100, 40);
    // Places are offset by half the line's size: 100 gains half its width, and 40 becomes 50.
    EXPECT_FLOAT_EQ(line.letter(0).position().x, 100 + line.size().width / 2);
    EXPECT_FLOAT_EQ(line.letter(0).position().y, 50);
    batch.setLabelPosition(many, -100, 0);
    // The text +120 holds letters 1 to 4. The middle between its first and last letter must be the
    // place given, so their sum is twice that.
    EXPECT_NEAR(line.letter(1).position().x + line.letter(4).position().x, 2 * (-100 + line.size().width / 2), 0.01);

    // A new text lays the line out again, and the placed ones stand where it puts them.
    batch.addLabel("x");
    EXPECT_LT(line.letter(0).position().x, line.size().width / 2);
    batch.removeLabel(42);
    EXPECT_THROW(batch.addLabel(""), Error);
}

}  // namespace
}  // namespace reef::legacy::test
