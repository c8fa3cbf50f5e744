/*
 * Checks three unrelated helpers directly, without starting the game: a text comparison, a lazily
 * decoded table and a grid path finder. The text cases are independent of each other. The table
 * and the finder are each one object taken through a series of steps, so a later expectation
 * depends on the reads, writes and map changes before it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/utils/legacy/conf.h"
#include "app/utils/legacy/path_finder.h"
#include "app/utils/legacy/similar_text.h"

namespace reef::legacy::test {
namespace {

using testing::ElementsAre;

TEST(SimilarText, CountsEditsInBytes) {
    // Similarity is 1 minus the distance divided by the longer length: 2 edits in 4 bytes give
    // 0.5. Two empty strings count as equal. The accented letters take two bytes each in UTF-8 and
    // share the first, so 1 edit in 2 also gives 0.5.
    const struct {
        const char* lhs;
        const char* rhs;
        int distance;
        double similarity;
    } cases[] = {
        {"flaw", "lawn", 2, 0.5}, {"reef", "reef", 0, 1}, {"", "abc", 3, 0},
        {"abc", "", 3, 0},        {"", "", 0, 1},         {"é", "è", 1, 0.5},
    };
    for (const auto& [lhs, rhs, distance, similarity] : cases) {
        EXPECT_EQ(SimilarText::calcDistance(lhs, rhs), distance) << lhs << " " << rhs;
        EXPECT_EQ(SimilarText::calcDistance(rhs, lhs), distance);
        EXPECT_DOUBLE_EQ(SimilarText::similarity(lhs, rhs), similarity);
    }
    // The matrix has one row and one column more than the lengths; these hold the cost of starting
    // from an empty text.
    EXPECT_THAT(SimilarText::createMat(2, 3),
                ElementsAre(ElementsAre(0, 1, 2, 3), ElementsAre(1, 0, 0, 0), ElementsAre(2, 0, 0, 0)));
}

/// Counts what it is asked.
class CountingStore : public TextMapStore {
public:
    using TextMapStore::TextMapStore;
    // Counts before it looks, so a key that is not there counts as a read too.
    std::optional<std::string> index(const ConfKey& key) const override {
        ++reads;
        return TextMapStore::index(key);
    }
    mutable int reads = 0;
};

TEST(LazyConf, DecodesEachValueOnceAndNeverRunsIt) {
    auto store = std::make_shared<CountingStore>(std::map<ConfKey, std::string>{{ConfKey(1), "{\"id\": 7}"},
                                                                                {ConfKey(2), "[1, 2]"},
                                                                                {ConfKey("name"), "\"coral\""},
                                                                                {ConfKey("bad"), "os.exit()"}});
    LazyTable table = box(store);
    EXPECT_EQ((*table.get(ConfKey(1)))["id"].asInt(), 7);
    EXPECT_EQ((*table.get(ConfKey(1)))["id"].asInt(), 7);
    EXPECT_EQ(store->reads, 1);

    EXPECT_EQ(table.get(ConfKey("missing")), nullptr);
    EXPECT_EQ(table.get(ConfKey("missing")), nullptr);
    EXPECT_EQ(table.get(ConfKey("bad")), nullptr);
    // One read for key 1, two for the missing key and one for the bad text. A miss is not
    // remembered, and text that is not JSON gives null and is not kept.
    EXPECT_EQ(store->reads, 4);
    EXPECT_EQ(table.keptCount(), 1u);

    // Written values hide the store's and carry an iteration past its end.
    table.set(ConfKey(3), Json(30));
    table.set(ConfKey(4), Json(40));
    std::vector<std::int64_t> indexes;
    table.forEachIndex([&](std::int64_t index, const Json&) { indexes.push_back(index); });
    EXPECT_THAT(indexes, ElementsAre(1, 2, 3, 4));
    // The written 3 and 4 do not count here, although the iteration above visits them.
    EXPECT_EQ(table.length(), 2);

    std::vector<ConfKey> keys;
    // Handing back the last key moves one step on. The walk covers the store's own keys, numbers
    // before names, and passes over the written ones.
    for (auto entry = table.next(std::nullopt); entry; entry = table.next(entry->first)) keys.push_back(entry->first);
    EXPECT_THAT(keys, ElementsAre(ConfKey(1), ConfKey(2), ConfKey("bad"), ConfKey("name")));
}

TEST(PathFinder, FindsAWayRoundWallsAndNothingOnceDestroyed) {
    PathFinderImpl finder;
    finder.init(0, 0, 0, false);
    // 1 is a wall.
    finder.setMapData({0, 1, 0, 0, 1, 0, 0, 0, 0}, 1, 3, 3);
    // The cells are listed row by row, so the walls stand at x 1 in the two upper rows. The way
    // goes down the left side, through the bottom row and up the right: 7 cells with both ends.
    const auto path = finder.getPath(0, 0, 2, 0);
    ASSERT_TRUE(path);
    EXPECT_EQ(path->size(), 7u);
    EXPECT_EQ(path->front(), (GridPoint{0, 0}));
    EXPECT_EQ(path->back(), (GridPoint{2, 0}));
    // A wall cannot be a goal, and the filter in the next check closes the bottom row, the one way
    // round.
    EXPECT_FALSE(finder.getPath(0, 0, 1, 0));
    EXPECT_FALSE(finder.getPath(0, 0, 2, 0, [](GridPoint cell) { return cell.y < 2; }));

    finder.modifyLayerData({0, 0, 0, 0, 1, 0, 0, 0, 0});
    int called = 0;
    // The wall at the top is gone, so the straight way has 3 cells. The path goes to the callback
    // as well as to the caller.
    EXPECT_EQ(finder.getPath(0, 0, 2, 0, {}, [&](const auto& found) { called += found ? 1 : 0; })->size(), 3u);
    EXPECT_EQ(called, 1);

    finder.destroy();
    // A destroyed finder does not call back at all, not even to report that nothing was found.
    EXPECT_FALSE(finder.getPath(0, 0, 2, 0, {}, [&](const auto&) { ++called; }));
    finder.setMapData({0}, 1, 1, 1);
    EXPECT_EQ(called, 1);
}

}  // namespace
}  // namespace reef::legacy::test
