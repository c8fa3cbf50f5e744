/*
 * Runs every gallery entry in two languages as a test of its own, and checks that each view of the
 * build has an entry. A test brings the game to the entry's state, draws it, looks for faults in
 * layout, amounts and line breaks, and finally closes the view. Pictures are written to disk only
 * when an environment variable names a folder.
 */
#include <cstdlib>
#include <filesystem>

#include "app/views/view_registry.h"
#include "engine/base/strings.h"
#include "engine/window/display.h"
#include "gallery/gallery.h"
#include "support/game_test.h"
#include "support/screen.h"

namespace reef::test {
namespace {

/// When this names a folder, the sweep also draws its pictures there. `./dev gallery` sets it.
constexpr const char* PICTURE_FOLDER_VARIABLE = "REEFSHOT_GALLERY_DIR";

struct Picture {
    // Not owned. The entries are objects at namespace scope and outlive the tests.
    const GalleryEntry* entry;
    std::string language;
};

std::vector<Picture> allPictures() {
    std::vector<Picture> pictures;
    for (const GalleryEntry* entry : GalleryEntry::all()) {
        for (const char* language : {"cn", "English"}) pictures.push_back({entry, language});
    }
    return pictures;
}

// GoogleTest takes the test's name from here and allows only letters, digits and underscores, so
// "a-b" in Chinese becomes "a_b_cn". Names that differ only in a dash and an underscore would
// clash.
void PrintTo(const Picture& picture, std::ostream* out) {
    *out << replaceAll(picture.entry->name, "-", "_") << "_" << picture.language;
}

/// Drawing finds what is missing even when no pixel is made.
void draw(const Picture& picture) {
    const char* folder = std::getenv(PICTURE_FOLDER_VARIABLE);
    if (folder == nullptr) return display().draw();
    const auto languageFolder = std::filesystem::path(folder) / picture.language;
    std::filesystem::create_directories(languageFolder);
    Player::screenshot(languageFolder / (picture.entry->name + ".png"));
}

class Gallery : public GameTest, public testing::WithParamInterface<Picture> {};

TEST_P(Gallery, Shows) {
    const GalleryEntry& entry = *GetParam().entry;
    // The language comes before show, so that the views build their texts in it.
    setLanguage(GetParam().language);
    entry.show(*this);
    player.wait(entry.options.settleTime);
    draw(GetParam());

    // Looked up after the wait, since the nodes exist only once show has run. An empty subject
    // means the view under the entry's key, and an empty front means the subject itself.
    Node& subject = player.find(entry.options.subject.empty() ? entry.key : entry.options.subject);
    Node& front = entry.options.front.empty() ? subject : player.find(entry.options.front);
    for (const std::string& fault : layoutFaults(subject, front)) {
        ADD_FAILURE() << fault;
    }
    if (GetParam().language == "English") {
        for (const std::string& fault : unseparatedAmounts(screen::shownNodes())) ADD_FAILURE() << fault;
    }
    for (const std::string& fault : lineBreakFaults()) ADD_FAILURE() << fault;
    // The first view is the root of all others, and is never closed.
    if (&subject != &viewManager->getScene()) {
        // Kept for the end, because closing may destroy the nodes that subject and front refer to.
        EXPECT_TRUE(goesWhenClosed(subject, player)) << "the view outlives its closing";
    }
}

// GoogleTest evaluates the generator when it is initialised in main, not during static
// initialisation, so entries from the other source files are already there.
INSTANTIATE_TEST_SUITE_P(, Gallery, testing::ValuesIn(allPictures()), testing::PrintToStringParamName());

TEST(GalleryEntries, CoverEveryViewOfThisBuild) {
    for (const ViewKey& key : ViewConfig::all()) {
        // A view without an entry is accepted only if this build has not registered its path.
        const bool covered = std::ranges::count(GalleryEntry::all(), key.name, &GalleryEntry::key) > 0;
        EXPECT_TRUE(covered || !ViewRegistry::has(key.path)) << key.name << " has no entry in tests/gallery";
    }
}

}  // namespace
}  // namespace reef::test
