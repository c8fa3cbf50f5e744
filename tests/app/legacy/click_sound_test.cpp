/*
 * Checks which sound a tap plays after its handler, by the widget's name, a sound set on one
 * button, or a table of rows. Handlers and effects go into one list, so their order shows.
 */
#include "app/views/legacy/click_sound.h"

#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "support/game_test.h"

namespace reef::legacy::test {
namespace {

using reef::test::GameTest;
using testing::ElementsAre;

/// Buttons and a picture side by side in the empty root, each with a tap handler, and the effects they play.
class ClickSound : public GameTest {
protected:
    void start() {
        startEmpty();
        // Only effects are noted, by file name without the folder, so music cannot disturb the
        // list.
        audio().setListener([this](Audio::Kind kind, const std::string& name) {
            if (kind == Audio::Kind::Effect) played.push_back(name.substr(name.rfind('/') + 1));
        });
        float x = 60;
        for (const char* name : {"btnOk", "btnClose", "btnCloseAll", "btnBack", ""}) {
            auto& button = engine().scene()->add<Button>("common/btn_1_normal.png");
            button.setName(name);
            button.setPosition(x, 300);
            button.onTap([this] { played.emplace_back("handler"); });
            // The step of 180 gives the places 60 to 780 that tapEach() taps, so the two must
            // change together.
            x += 180;
        }
        auto& picture = engine().scene()->add<ImageView>("common/btn_1_normal.png");
        picture.setName("imgLogo");
        picture.setPosition(60, 100);
        // The handler records nothing, so anything the picture adds to the list is a sound.
        picture.onTap([] {});
    }
    void tapEach() {
        for (const float x : {60, 240, 420, 600, 780}) player.tapAt({x, 300});
        player.tapAt({60, 100});
    }

    std::vector<std::string> played;
};

TEST_F(ClickSound, ButtonsClickAfterTheirHandlersAndCloseByExactNameAndOtherWidgetsAreSilent) {
    start();
    ClickSounds sounds;
    tapEach();
    // btnClose and btnBack get the closing sound, but btnCloseAll clicks like an ordinary button:
    // the default goes by the whole name.
    EXPECT_THAT(played, ElementsAre("handler", "ui_click.mp3", "handler", "close.mp3", "handler", "ui_click.mp3",
                                    "handler", "close.mp3", "handler", "ui_click.mp3"));

    played.clear();
    // A press that ends far from the button is no tap, so neither handler nor sound follows.
    player.drag({60, 300}, {60, 500});
    sounds.setClickSound(player.find<Button>("btnOk"), "");
    // A sound set on one button takes precedence over the one its name would give.
    sounds.setClickSound(player.find<Button>("btnClose"), "gold");
    player.tapAt({60, 300}).tapAt({240, 300});
    EXPECT_THAT(played, ElementsAre("handler", "handler", "gold.mp3"));
}

TEST_F(ClickSound, ARowChoosesBySameViewAndNamePrefixAndWithoutASoundSilences) {
    // Rows match by the beginning of a name: the one for btnClose also covers btnCloseAll, and img
    // covers imgLogo. The row without a sound silences btnBack, and the one for MAIL_VIEW does not
    // apply here, so fire is not heard. The table is installed before the client starts.
    installFile("src/config/click_sound_config.json",
                R"([{"view": "", "name": "btnClose", "sound": "gold"}, {"view": "", "name": "img", "sound": "bingo"},
                    {"view": "", "name": "btnB"}, {"view": "MAIL_VIEW", "name": "", "sound": "fire"}])");
    start();
    ClickSounds sounds;
    tapEach();
    EXPECT_THAT(played, ElementsAre("handler", "ui_click.mp3", "handler", "gold.mp3", "handler", "gold.mp3", "handler",
                                    "handler", "ui_click.mp3", "bingo.mp3"));
}

}  // namespace
}  // namespace reef::legacy::test
