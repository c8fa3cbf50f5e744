/*
 * Checks how names are looked up along search paths and variants, and how files are changed, saved
 * and listed. Lookups are remembered, so each change made through files() must drop the remembered
 * answers that it could affect, and just those. The tests work beneath the fixture's root folder,
 * and a fault hook stands in for a full disk or a power cut during a save.
 */
#include "engine/system/files.h"

#include <filesystem>
#include <functional>

#include "support/system_probes.h"
#include "support/system_test.h"

namespace reef::test {
namespace {

using FileAccessTest = SystemTest;
using testing::ElementsAre;

TEST_F(FileAccessTest, TheFirstSearchPathWinsAndChangesAreNoticed) {
    files().setSearchPaths({root + "update", root + "package/"});
    put("package/a.txt", "packaged");
    EXPECT_EQ(files().read("a.txt"), "packaged");
    put("update/a.txt", "downloaded");
    EXPECT_EQ(files().read("a.txt"), "downloaded");
    files().remove(root + "update/a.txt");
    EXPECT_EQ(files().read("a.txt"), "packaged");

    put("extra/b.txt", "b");
    EXPECT_FALSE(files().exists("b.txt"));
    // The file exists beside the search paths, but a name must not climb out of them.
    EXPECT_FALSE(files().exists("../extra/b.txt"));
    files().addSearchPath(root + "extra");
    // The same folder with and without its closing slash counts once, which leaves three paths.
    files().addSearchPath(root + "extra/");
    EXPECT_EQ(files().find("b.txt"), root + "extra/b.txt");
    EXPECT_EQ(files().searchPaths().size(), 3U);
}

TEST_F(FileAccessTest, AChangeForgetsOnlyTheNamesThatItsPathCouldAnswer) {
    // The hit of "sound/a.mp3" is remembered; the file then goes behind the cache's back, so a lookup that still names
    // it shows that the change left the hit alone.
    const std::string hit = root + "package/sound/a.mp3";
    const struct {
        const char* change;
        std::function<bool()> make;
        // Whether the remembered hit must be dropped. With the variant prefix the candidates run
        // from update/English/ through package/English/ and update/ to package/, so a new file at
        // an earlier one matters. A path with ".." in it drops the hit even though the file it
        // names is no candidate.
        bool forgets;
    } cases[] = {
        {"a log elsewhere",
         [&] { return files().createDirectory(root + "logs") && files().append(root + "logs/today.txt", "x"); }, false},
        {"a sibling", [&] { return files().write(root + "update/sound/b.mp3", "b"); }, false},
        {"a folder of the same name's", [&] { return files().write(root + "update/resound/a.mp3", "x"); }, false},
        {"a folder where a copy could be", [&] { return files().createDirectory(root + "update/sound/a.mp3"); }, false},
        {"a cut file", [&] { return files().truncate(root + "package/sound/b.mp3", 0); }, false},
        {"an earlier copy", [&] { return files().write(root + "update/sound/a.mp3", "new"); }, true},
        {"an earlier variant", [&] { return files().write(root + "update/English/sound/a.mp3", "new"); }, true},
        {"a roundabout spelling", [&] { return files().write(root + "update/sound/../x", "x"); }, true},
        {"the removal", [&] { return files().remove(hit); }, true},
        {"a move onto an earlier path",
         [&] {
             return files().write(root + "update/sound/a.part", "x") &&
                    files().rename(root + "update/sound/a.part", root + "update/sound/a.mp3");
         },
         true},
        {"a move away", [&] { return files().rename(hit, root + "old.mp3"); }, true},
        {"a removed folder", [&] { return files().removeDirectory(root + "update"); }, true},
    };
    files().setSearchPaths({root + "update", root + "package"});
    files().setVariantPrefix("English/");
    for (const auto& test : cases) {
        std::filesystem::remove_all(root + "update");
        put("package/sound/a.mp3", "a");
        put("package/sound/b.mp3", "b");
        ASSERT_EQ(files().find("sound/a.mp3"), hit);
        // A rename needs its source, so here the file stays until the change itself takes it away.
        const bool moves = std::string_view(test.change) == "a move away";
        if (!moves) std::filesystem::remove(hit);
        ASSERT_TRUE(test.make()) << test.change;
        // The file at the hit's path is gone by now, so a fresh lookup cannot return it; getting
        // it back means that the remembered answer survived.
        EXPECT_EQ(files().find("sound/a.mp3") != hit, test.forgets) << test.change;
    }
}

TEST_F(FileAccessTest, AVariantOnAnyPathBeatsThePlainName) {
    files().setSearchPaths({root + "update", root + "package"});
    put("update/title.png", "new Chinese");
    put("package/English/title.png", "English");
    put("package/coin.png", "coin");
    EXPECT_EQ(files().read("title.png"), "new Chinese");
    files().setVariantPrefix("English/");
    // The variant wins from the later path, although the earlier path holds the plain name.
    EXPECT_EQ(files().read("title.png"), "English");
    EXPECT_EQ(files().read("coin.png"), "coin");
}

TEST_F(FileAccessTest, ADownloadCanBeGrownCutReadAndMoved) {
    const std::string part = root + "res/a.upd";
    EXPECT_FALSE(files().append(part, "no folder yet"));
    ASSERT_TRUE(files().createDirectory(folderOf(part)));
    ASSERT_TRUE(files().append(part, "0123") && files().append(part, "4567junk") && files().truncate(part, 8));
    EXPECT_EQ(files().size(part), 8U);
    EXPECT_EQ(files().read(part, 2, 3), "234");
    // A length beyond the end is cut to what is there, and an offset beyond the end gives an empty
    // string, not a failure.
    EXPECT_EQ(files().read(part, 6, 1ULL << 60), "67");
    EXPECT_EQ(files().read(part, 99, 1), "");
    EXPECT_EQ(files().read(root + "res"), std::nullopt);

    put("res/a", "old");
    ASSERT_TRUE(files().rename(part, root + "res/a") && files().copy(root + "res/a", root + "res/deep/b"));
    EXPECT_FALSE(files().rename(part, root + "res/a"));
    EXPECT_EQ(files().read("res/deep/b"), "01234567");
    EXPECT_THAT(files().list(root), ElementsAre("res/a", "res/deep/b"));
    // Removing the file that was already renamed away still counts as success.
    EXPECT_TRUE(files().removeDirectory(root + "res") && files().remove(part));
    EXPECT_THAT(files().list(root), ElementsAre());
}

TEST_F(FileAccessTest, ASaveIsAllOrNothingWhereverItIsHit) {
    for (const DiskTrouble trouble : {DiskTrouble::FullDisk, DiskTrouble::PowerCut}) {
        int operation = 0;
        // Strikes operation 0, then 1, and so on until a save finishes before its turn comes. The
        // write and the rename are struck, the third run is not, and the final increment makes 3.
        for (bool struck = true; struck; ++operation) {
            put("state", "old content");
            const auto hit = causeDiskTrouble(trouble, operation);
            const bool saved = files().save(root + "state", "new content");
            files().setFaultHook({});
            // The flag behind the pointer tells whether the trouble really occurred during this
            // save.
            struck = *hit;
            EXPECT_EQ(saved, !struck);
            EXPECT_EQ(files().read("state"), saved ? "new content" : "old content");
        }
        EXPECT_EQ(operation, 3) << "a write, a rename and an undisturbed run";
    }
}

TEST(SafeRelativePath, RefusesWhatCouldLeaveItsFolder) {
    for (const char* path : {"a", "res/ui/a.png", "res/", "a..b/..c", "./a"}) {
        EXPECT_TRUE(isSafeRelativePath(path)) << path;
    }
    // A ".." step is refused even where the path would end inside the folder, and so is one before
    // a backslash.
    for (const char* path : {"", "/etc/passwd", "..", "../a", "a/../../b", "a/..", "..\\a"}) {
        EXPECT_FALSE(isSafeRelativePath(path)) << path;
    }
    // The explicit length carries the zero byte into the check; a C function would read this name
    // as "..".
    EXPECT_FALSE(isSafeRelativePath(std::string_view("..\0a", 4)));
}

}  // namespace
}  // namespace reef::test
