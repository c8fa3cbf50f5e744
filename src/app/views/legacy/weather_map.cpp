/*
 * Keeps the weather panel in step with the model by two paths. A weather event runs
 * `updateWeather`, which restarts the turning of the hand and the dial and then rebuilds the
 * effect, while `update` refreshes the texts, and the backgrounds when day and night do not
 * alternate. Between events the actions turn the sprites by themselves, and a timer replaces the
 * shown effect when it expires. The model must outlive the object, which holds a reference to it
 * and, until `clearData`, a listener on it.
 */
#include "app/views/legacy/weather_map.h"

#include <cmath>

#include "app/utils/display_text.h"
#include "app/utils/lang.h"
#include "app/views/legacy/animation_sp.h"
#include "engine/actions/actions.h"
#include "engine/base/error.h"
#include "engine/scene/sprite.h"
#include "engine/scene/stencil_clip.h"
#include "engine/ui/text.h"

namespace reef::legacy {
namespace {

constexpr int HOURS = 24;
constexpr double HALF_TURN = 180;
constexpr double QUARTER_TURN = 90;

}  // namespace

WeatherMap::WeatherMap(SeekNode seekNodeCallback, MapModel& model, std::function<double()> serverTime)
    : seekNodeCallback_(std::move(seekNodeCallback)), model_(model), serverTime_(std::move(serverTime)) {
    // An event that carries no weather falls back to what the model holds.
    handle_ = model_.addEventListener(MapModel::EVENT_UPDATE_WEATHER, [this](const std::optional<WeatherInfo>& info) {
        updateWeather(info ? *info : model_.getWeatherInfo());
    });
    required<Node>("pnlWeather");
    Node& mask = required<Node>("pnlWeatherMask");
    pnlWeatherEffect_ = &required<Node>("pnlWeatherEffect");
    imgRadoLine_ = &required<Node>("imgRadoLine");
    txtSeason_ = &required<Text>("txtSeason");
    txtTime_ = &required<Text>("txtTime");
    imgNightBg_ = &required<Node>("imgNightBg");
    imgDayBg_ = &required<Node>("imgDayBg");
    imgNightBg_->setVisible(false);
    imgDayBg_->setVisible(true);

    auto& clip = mask.addChild(create<StencilClip>(create<Sprite>("main_view/weather_mask.png")));
    clip.setAlphaThreshold(0);
    clip.setPosition(mask.size().center());
    clip.setName("weatherDial");
    // Made hidden, as the panel has always had it: the hand tells the time.
    clip.setVisible(false);
    auto& disc = clip.add<Sprite>("main_view/day_night_bg.png");
    disc.setPosition(0, -disc.size().height / 4);
    imgDayNight_ = &disc;
    // Comes last because it uses the nodes and the dial set up above.
    updateWeather(model_.getWeatherInfo());
}

Node& WeatherMap::dialClip() const {
    return *imgDayNight_->parent();
}

void WeatherMap::updateWeather(const WeatherInfo& info) {
    // Turns the seconds within the day into degrees: a game time of 108000 leaves 21600, a quarter
    // of a day, so the angle is 90 and the hand below starts at 0.
    const double angle = std::fmod(info.gameTime, DAY_SECONDS) / DAY_SECONDS * 360;
    // Without the stop, the turn from the previous update would run on beside the new one and the
    // hand would go too fast.
    imgRadoLine_->stopAllActions();
    // The engine turns clockwise.
    imgRadoLine_->setRotation(static_cast<float>(angle - QUARTER_TURN));
    imgRadoLine_->runAction(act::rotateBy(static_cast<float>(MapConst::DAY_TOTAL_TIME), 360));

    const auto [left, noChange] = model_.getNextDayNightTime();
    const bool night = model_.isNight();
    imgNightBg_->setVisible(night);
    imgDayBg_->setVisible(!night);
    imgDayNight_->stopAllActions();
    // With no change ahead the dial stands still, a quarter turn to the night side or the day
    // side.
    if (noChange) {
        imgDayNight_->setRotation(static_cast<float>(night ? -QUARTER_TURN : QUARTER_TURN));
    } else {
        const double day = info.dayHour / HOURS * MapConst::DAY_TOTAL_TIME;
        imgDayNight_->setRotation(static_cast<float>(angle));
        // Two half turns, each at its own speed: the first lasts `day` seconds and the second
        // takes the rest of `DAY_TOTAL_TIME`, so together they make one full turn.
        imgDayNight_->runAction(
            act::sequence({act::rotateBy(static_cast<float>(day), HALF_TURN),
                           act::rotateBy(static_cast<float>(MapConst::DAY_TOTAL_TIME - day), HALF_TURN)}));
    }
    rebuildIcon(info);
}

void WeatherMap::rebuildIcon(const WeatherInfo& info) {
    pnlWeatherEffect_->removeAllChildren();
    // The pending timer belongs to the effect just removed; left alone, it would rebuild the icon
    // again at a moment that no longer matters.
    for (const TimerHandle handle : weatherHandles_) scheduler().cancel(handle);
    weatherHandles_.clear();
    const double now = serverTime_();
    const auto show = [this](const std::string& animation) {
        auto& effect = pnlWeatherEffect_->add<Effect>(EffectParams{.effectId = WEATHER_EFFECT});
        effect.play(0, animation, -1);
        effect.setScale(EFFECT_SCALE);
        effect.setPosition(EFFECT_PLACE);
    };
    // The first feature that has an animation and has not expired wins, so the order of the list
    // is the priority. At time 1000, with ends at 990 and 1060, the second is shown and a rebuild
    // follows in 60 seconds.
    for (const WeatherFeature& feature : info.featuresList) {
        const auto animation = MapConst::WeatherEffect.find(feature.type);
        if (animation == MapConst::WeatherEffect.end() || feature.expiredAt <= now) continue;
        show(animation->second);
        weatherHandles_.push_back(
            pnlWeatherEffect_->after(feature.expiredAt - now, [this] { rebuildIcon(model_.getWeatherInfo()); }));
        return;
    }
    // Reached when no feature qualifies. No timer is set, so this effect stays until the next
    // weather event.
    show(CLEAR_WEATHER);
}

void WeatherMap::update() {
    const auto season = MapConst::SeasonName.find(model_.getWeatherSeason());
    txtSeason_->setText(season != MapConst::SeasonName.end() ? _LANG(season->second) : "");
    const auto [left, noChange] = model_.getNextDayNightTime();
    if (noChange) {
        const bool night = model_.isNight();
        txtTime_->setText(_LANG(night ? "ALL_IN_NIGHT" : "ALL_IN_DAY"));
        imgNightBg_->setVisible(night);
        imgDayBg_->setVisible(!night);
        return;
    }
    // A negative time is shown as a dash; zero still goes through the formatter.
    if (left < 0) return txtTime_->setText("-");
    txtTime_->setText(formatLeftTime(left));
}

void WeatherMap::clearData() {
    // The exchange leaves `NONE` behind, so the destructor's call after an explicit one removes
    // nothing twice.
    if (handle_ != ListenerHandle::NONE) model_.removeEventListener(std::exchange(handle_, ListenerHandle::NONE));
    for (const TimerHandle handle : weatherHandles_) scheduler().cancel(handle);
    weatherHandles_.clear();
}

}  // namespace reef::legacy
