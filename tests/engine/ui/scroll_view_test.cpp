/*
 * Plays touches against lists and pages and checks where the content comes to rest and which rows
 * or pages reported. Coasting, springing back and page turns take time, so the tests run the
 * engine before they read a resting place. A vertical offset grows as the content moves up, from 0
 * at the first row to the content's height less the view's.
 */
#include "engine/ui/button.h"
#include "engine/ui/page_view.h"
#include "engine/ui/slider.h"
#include "support/touch_test.h"

namespace reef::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A list of 200 x 200 points at (100, 100) with twenty rows of 50.
class Lists : public TouchTest {
protected:
    Lists() { fill(20); }

    void fill(int count) {
        list.removeAllItems();
        for (int i = 0; i < count; ++i) {
            auto& row = list.add<Button>();
            row.setSize({200, 50});
            row.onTap([this, i] { tapped.push_back(i); });
        }
    }

    ListView& list = place<ListView>({100, 100}, Size{200, 200});
    std::vector<int> tapped;
};

TEST_F(Lists, TellATapFromADrag) {
    // Six points of movement still make a tap. The finger lies on row 1, which spans 200 to 250.
    drag({200, 225}, {200, 231});
    EXPECT_THAT(std::exchange(tapped, {}), ElementsAre(1));
    EXPECT_EQ(list.offset().y, 0);

    // The row stays under the finger all the way, and is not tapped for that.
    drag({200, 125}, {200, 275});
    run(1);
    EXPECT_THAT(tapped, IsEmpty());
    EXPECT_NEAR(list.offset().y, 150, 0.1);

    // Scrolled by 150, rows 2 and 7 lie at these first two points but outside the list's 100 to
    // 300, so they must not hear the taps. Row 3 lies at the third.
    tap({200, 325});
    tap({200, 75});
    tap({200, 275});
    EXPECT_THAT(tapped, ElementsAre(3));
}

TEST_F(Lists, CoastAfterAFlingUntilCaught) {
    fling({200, 150}, {200, 230});
    run(0.1);
    EXPECT_GT(list.offset().y, 130);
    // This touch stops the coasting and is used up by that, so the row beneath hears no tap.
    tap({200, 200});
    const float caught = list.offset().y;
    run(1);
    EXPECT_EQ(list.offset().y, caught);
    EXPECT_THAT(tapped, IsEmpty());
}

TEST_F(Lists, AlwaysComeToRestWithinTheirEnds) {
    // The finger stays down after a slide, which holds the list beyond its start until the touch
    // is cancelled.
    slide({200, 280}, {200, 180});
    EXPECT_LT(list.offset().y, 0);
    touches().cancel();
    run(1);
    EXPECT_EQ(list.offset().y, 0);

    // Twenty rows of 50 in a view of 200 leave a range of 800, which 180 more from here would
    // overshoot.
    list.scrollTo({0, 700});
    fling({200, 110}, {200, 290});
    run(2);
    EXPECT_EQ(list.offset().y, 800);

    list.setBounce(false);
    // Without bounce the list does not pass its end even while the finger pulls.
    slide({200, 110}, {200, 290});
    EXPECT_EQ(list.offset().y, 800);
}

TEST_F(Lists, LetGoOfTheFingerWhenTakenFromTheScene) {
    slide({200, 280}, {200, 180});
    // The reference lets the list be added again. The finger's end arrives after the return and
    // must not matter, as the removal has already let go of the touch.
    const auto kept = list.ref();
    list.removeFromParent();
    scene->addChild(kept);
    touches().end({200, 180});
    run(1);
    EXPECT_EQ(list.offset().y, 0);

    list.scrollToEnd(0.5f);
    run(0.1);
    list.removeFromParent();
    scene->addChild(kept);
    run(1);
    EXPECT_EQ(list.offset().y, 800);
}

TEST_F(Lists, FollowTheirItems) {
    list.scrollTo({0, 300});
    // The list is empty for a moment within this call. Correcting the offset right then would lose
    // the reader's place.
    fill(20);
    run(0.1);
    EXPECT_EQ(list.offset().y, 300) << "refilled in one frame";

    fill(5);
    run(0.1);
    EXPECT_EQ(list.offset().y, 50);

    // A hidden row keeps its index but takes no room. The panel and three rows need 20 + 150 = 170
    // of 200, so nothing is left to scroll, and 275 falls on row 2 just below the panel.
    list.items()[0]->setVisible(false);
    list.items()[1]->removeFromParent();
    list.insertItem(0, create<Panel>(Size{200, 20}));
    EXPECT_EQ(list.range().y, 0);
    tap({200, 275});
    EXPECT_THAT(tapped, ElementsAre(2));

    fill(20);
    // Revealing moves no further than needed: a row from below stops at the bottom edge, one from
    // above at the top edge.
    list.reveal(*list.items()[10]);
    EXPECT_EQ(list.items()[10]->worldBounds().y, 100);
    list.reveal(*list.items()[2]);
    EXPECT_EQ(list.items()[2]->worldBounds().top(), 300);
}

TEST_F(Lists, ShowNothingBeyondTheirEdges) {
    list.content().setBackgroundColor(Color::rgb(0xff0000));
    list.scrollTo({0, 300});
    shoot();
    EXPECT_THAT((std::vector{at(200, 95), at(200, 105), at(200, 295), at(200, 305)}),
                ElementsAre(BLACK, RED, RED, BLACK));
}

TEST_F(Lists, LeaveASliderAndACrossListTheirOwnDrags) {
    const auto slider = create<Slider>();
    slider->setSize({200, 50});
    const auto strip = create<ListView>(Size{200, 50}, ScrollDirection::horizontal);
    strip->add<Panel>(Size{600, 50});
    // The later insert at 0 comes first, so the slider spans 250 to 300 and the strip 200 to 250.
    list.insertItem(0, strip);
    list.insertItem(0, slider);

    // The finger also climbs 100 points, yet the slider keeps it: (250 - 100) / 200 is 75 percent.
    drag({120, 275}, {250, 375});
    EXPECT_EQ(slider->percent(), 75);
    drag({280, 225}, {130, 255});
    EXPECT_NEAR(strip->offset().x, 150, 0.1);
    EXPECT_EQ(list.offset().y, 0);

    // This drag starts on the strip but runs across its direction, so the list takes it.
    drag({200, 225}, {200, 375});
    EXPECT_NEAR(list.offset().y, 150, 0.1);
}

class Pages : public TouchTest {
protected:
    Pages() {
        for (int i = 0; i < 3; ++i) pages.addPage(create<Panel>());
        pages.onPageTurn([this](int page) { turns.push_back(page); });
    }

    PageView& pages = place<PageView>({100, 100}, Size{400, 200});
    std::vector<int> turns;
};

TEST_F(Pages, TurnOneAtATimeAndRestOnAPage) {
    // A slow drag of 50 falls back, while a fling of the same length turns the page, as does a
    // slow drag of 200, half the width. A fling of 790 still turns just one page, and page -4
    // becomes 0.
    const std::pair<std::function<void()>, int> steps[] = {
        {[&] { drag({300, 200}, {250, 200}); }, 0},  {[&] { fling({300, 200}, {250, 200}); }, 1},
        {[&] { drag({450, 200}, {250, 200}); }, 2},  {[&] { fling({450, 200}, {150, 200}); }, 2},
        {[&] { fling({110, 200}, {900, 200}); }, 1}, {[&] { pages.scrollToPage(-4); }, 0},
    };
    for (const auto& [gesture, page] : steps) {
        gesture();
        run(1);
        EXPECT_EQ(pages.items()[page]->worldBounds().x, 100) << page;
    }
    // The two gestures that came back to their own page are not reported.
    EXPECT_THAT(turns, ElementsAre(1, 2, 1, 0));
}

TEST_F(Pages, StayOnAPageThatExists) {
    pages.scrollToPage(2);
    run(1);
    pages.setSize({500, 200});
    run(1);
    EXPECT_EQ(pages.items()[2]->worldBounds().x, 100);

    pages.items()[2]->removeFromParent();
    run(1);
    EXPECT_EQ(pages.currentPage(), 1);
    drag({150, 200}, {400, 200});
    run(1);
    EXPECT_EQ(pages.currentPage(), 0);
}

}  // namespace
}  // namespace reef::test
