#pragma once

#include <functional>
#include <vector>

#include "app/models/legacy/map_client.h"
#include "app/views/legacy/skill_node.h"
#include "engine/time/scheduler.h"

namespace reef {

class StencilClip;
class Text;

namespace legacy {

/// Drives the weather panel of the owner's layout: the season, a clock hand and a day-and-night dial that turn with the
/// game's time of day, the time left until day or night, and the current weather as a looping effect. The owner calls
/// `update` when it likes and `clearData` when the panel goes.
class WeatherMap {
public:
    static constexpr int WEATHER_EFFECT = 5001;
    static constexpr float EFFECT_SCALE = 1.5f;
    static constexpr Vec2 EFFECT_PLACE{16, 13};
    static constexpr const char* CLEAR_WEATHER = "sun";
    static constexpr double DAY_SECONDS = 86400;

    /// `serverTime` gives the server's clock in seconds, on the clock of the weathers' ends.
    WeatherMap(SeekNode seekNodeCallback, MapModel& model, std::function<double()> serverTime);
    ~WeatherMap() { clearData(); }
    WeatherMap(const WeatherMap&) = delete;
    WeatherMap& operator=(const WeatherMap&) = delete;

    void update();
    void clearData();
    Node* getUIChild(std::string_view name) const { return seekNodeCallback_(name); }
    Node& dial() const { return *imgDayNight_; }
    Node& dialClip() const;

private:
    template <class T>
    T& required(std::string_view name) const {
        return seekRequired<T>(seekNodeCallback_, name, "weather panel");
    }
    void updateWeather(const WeatherInfo& info);
    void rebuildIcon(const WeatherInfo& info);

    SeekNode seekNodeCallback_;
    MapModel& model_;
    std::function<double()> serverTime_;
    ListenerHandle handle_ = ListenerHandle::NONE;
    std::vector<TimerHandle> weatherHandles_;
    Node* pnlWeatherEffect_ = nullptr;
    Node* imgRadoLine_ = nullptr;
    Text* txtSeason_ = nullptr;
    Text* txtTime_ = nullptr;
    Node* imgNightBg_ = nullptr;
    Node* imgDayBg_ = nullptr;
    Node* imgDayNight_ = nullptr;
};

}  // namespace legacy
}  // namespace reef
