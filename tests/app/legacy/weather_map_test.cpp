/*
 * Checks the dial, countdown and weather picture of WeatherMap against a faked map and a clock
 * that the test sets. The display reads the map when it is built, on update, on a weather event
 * and as time passes. A test therefore changes the fields of Sky, or now, before the step that
 * should show the change.
 */
#include "app/views/legacy/weather_map.h"

#include "app/views/legacy/animation_sp.h"
#include "app/views/view_base.h"
#include "engine/base/error.h"
#include "engine/engine.h"
#include "engine/ui/text.h"
#include "support/game_test.h"

namespace reef::legacy::test {
namespace {

using reef::test::GameTest;

struct Sky : MapModel {
    int getSceneId() const override { return 1; }
    // Stops the test with an error if the weather display asks for the player.
    MapPlayer& getCtrlPlayer() override { fail("no player on this map"); }
    WeatherInfo getWeatherInfo() const override { return info; }
    int getWeatherSeason() const override { return 2; }
    std::pair<double, bool> getNextDayNightTime() const override { return {left, noChange}; }
    bool isNight() const override { return night; }

    WeatherInfo info;
    // 3725.5 seconds are 1 hour, 2 minutes and 5 seconds; the half second is dropped.
    double left = 3725.5;
    bool noChange = false;
    bool night = false;
};

class Weather : public GameTest {
protected:
    Weather() {
        startEmpty();
        auto screen = create<ViewBase>("legacy_weather_panel");
        screen->setPosition(SCREEN_CENTER);
        view = &engine().scene()->addChild(screen);
    }

    // Called by the test rather than the constructor, so that sky can be filled before the first
    // reading.
    WeatherMap make() {
        return WeatherMap([this](std::string_view name) { return view->getUIChild(name); }, sky,
                          [this] { return now; });
    }
    // Gives nothing unless exactly one effect is shown, so an old effect left beside the new one
    // fails the comparison too.
    std::optional<std::string> shownWeather() const {
        auto& effects = view->child<Node>("pnlWeatherEffect");
        if (effects.children().size() != 1) return std::nullopt;
        auto& effect = dynamic_cast<Effect&>(*effects.children().front());
        return effect.animationOn(effect.currentTrack());
    }

    ViewBase* view = nullptr;
    Sky sky;
    double now = 1000;
};

TEST_F(Weather, TheHandAndTheCountdownFollowTheGamesDay) {
    // Six in the morning puts the hand at 0 degrees. Three full days, further down, are midnight
    // again and give -90.
    sky.info.gameTime = 6 * 3600;
    WeatherMap weather = make();
    EXPECT_FLOAT_EQ(view->child<Node>("imgRadoLine").rotation(), 0);
    weather.update();
    EXPECT_EQ(player.textOf("txtTime"), "01:02:05");
    EXPECT_EQ(player.textOf("txtSeason"), "Summer");
    // Hours do not wrap at a day.
    sky.left = 25 * 3600;
    weather.update();
    EXPECT_EQ(player.textOf("txtTime"), "25:00:00");

    sky.info.gameTime = 86400 * 3;
    sky.noChange = true;
    sky.night = true;
    // The event carries no weather, so the display has to take the new values from the map.
    sky.dispatchEvent(MapModel::EVENT_UPDATE_WEATHER, std::nullopt);
    EXPECT_FLOAT_EQ(view->child<Node>("imgRadoLine").rotation(), -90);
    EXPECT_FLOAT_EQ(weather.dial().rotation(), -90);
    weather.update();
    EXPECT_EQ(player.textOf("txtTime"), "Night all day");
    EXPECT_TRUE(view->child<Node>("imgNightBg").isVisible());
}

TEST_F(Weather, ShowsTheFirstKnownWeatherUntilItExpiresAndThenTheSun) {
    // Type 9 is unknown and is passed over although it comes first. Of the other two, the earlier
    // in the list wins.
    sky.info.featuresList = {
        {.type = 9, .expiredAt = 2000}, {.type = 1, .expiredAt = 1010}, {.type = 2, .expiredAt = 3000}};
    WeatherMap weather = make();
    EXPECT_EQ(shownWeather(), "rain");
    sky.info.featuresList = {{.type = 1, .expiredAt = 900}};
    // No event is sent. The wait outlasts the 10 seconds from 1000 to 1010, after which the
    // display looks again and finds an entry that expired at 900.
    now = 1011;
    player.wait(10.2);
    EXPECT_EQ(shownWeather(), "sun");
    weather.clearData();
    // This weather would still be valid, but after clearData the display no longer listens.
    sky.dispatchEvent(MapModel::EVENT_UPDATE_WEATHER, WeatherInfo{.featuresList = {{.type = 2, .expiredAt = 5000}}});
    EXPECT_EQ(shownWeather(), "sun");
}

}  // namespace
}  // namespace reef::legacy::test
