/*
 * Checks two small widgets on a bare scene: a text built from one sprite per character, and a
 * cool-down cover that replaces a sprite of a layout. The text borrows its sprites from a pool
 * that counts loans and returns, so the test can tell reuse from fresh requests.
 */
#include "app/views/legacy/cool_down.h"

#include "engine/engine.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/radial_progress.h"
#include "engine/scene/sprite.h"
#include "support/game_test.h"

namespace reef::legacy::test {
namespace {

using reef::test::GameTest;

class SmallWidgets : public GameTest {
protected:
    SmallWidgets() { startEmpty(); }
};

/// Counts what it lends.
class Pool : public SpritePool {
public:
    Ref<Sprite> requireSprite() override {
        ++lent;
        return create<Sprite>();
    }
    void releaseSprite(Ref<Sprite>) override { ++returned; }
    int lent = 0;
    int returned = 0;
};

TEST_F(SmallWidgets, ABitmapTextPutsOneFrameACharacterSideBySide) {
    const SpriteFramePtr dot = spriteFrames().find("common/red_point.png");
    ASSERT_TRUE(dot);
    spriteFrames().add("num_1.png", dot);
    spriteFrames().add("num_2.png", dot);
    Pool pool;
    auto& text =
        engine().scene()->add<BmpfontText>(BmpfontTextParams{.prefix = "num_", .spritePool = &pool, .space = 2});
    text.setString("12");
    const float width = dot->size.width;
    ASSERT_EQ(text.getSprites().size(), 2u);
    EXPECT_EQ(text.getSprites()[1]->position().x, width + 2);
    // The gap of 2 follows the last character too, so two characters take 2 * (width + 2), not 2 *
    // width + 2.
    EXPECT_EQ(text.size(), (Size{2 * (width + 2), dot->size.height}));
    text.setString(12);
    // The number 12 reads the same as the text already shown, so no further sprite is borrowed and
    // the count stays at 2.
    EXPECT_EQ(pool.lent, 2);
    text.setString("2x");
    // Both old sprites go back to the pool, and since no frame was added for x, one sprite is left
    // for the two characters.
    EXPECT_EQ(pool.returned, 2);
    EXPECT_EQ(text.getSprites().size(), 1u);
}

TEST_F(SmallWidgets, ACoolDownTakesThePlaceOfALayoutsSpriteAndCoversAllOfItAtFirst) {
    auto& panel = engine().scene()->add<Node>();
    auto& mask = panel.add<Sprite>("common/item_selected_box.png");
    mask.setPosition(30, 40);
    auto& cover = *create<CustomCD>(CustomCDParams{.parent = &panel, .maskSp = &mask, .zorder = 5});
    EXPECT_EQ(cover.parent(), &panel);
    EXPECT_EQ(cover.localZOrder(), 5);
    EXPECT_EQ(cover.position(), (Vec2{30, 40}));
    EXPECT_EQ(mask.parent(), nullptr);
    EXPECT_EQ(cover.scale().x, -1);
    EXPECT_EQ(cover.getPercentage(), 100);
    cover.setPercentage(23);
    EXPECT_EQ(cover.getUIPross().percentage(), 23);
}

}  // namespace
}  // namespace reef::legacy::test
