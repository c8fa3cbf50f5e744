#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/event_dispatcher.h"
#include "engine/base/geometry.h"

/// What the older widgets ask of the map client that they were made for. The client itself is not part of the game:
/// its owner hands these objects in, and the controller registry has no `map` or `task`.
namespace reef::legacy {

namespace MapConst {
namespace ObjectType {
inline constexpr int PLAYER = 1;
inline constexpr int NPC = 2;
}  // namespace ObjectType
/// The value of a map cell that cannot be walked on.
inline constexpr int UNWALKABLE_VALUE = 1;
/// Real seconds that one day of the game lasts.
inline constexpr double DAY_TOTAL_TIME = 1440;
/// Weather type to the animation of effect 5001 that shows it.
inline const std::map<int, std::string> WeatherEffect{{1, "rain"}, {2, "snow"}, {3, "fog"}};
/// Season type to the key of its name.
inline const std::map<int, std::string> SeasonName{
    {1, "MAP_SEASON_SPRING"}, {2, "MAP_SEASON_SUMMER"}, {3, "MAP_SEASON_AUTUMN"}, {4, "MAP_SEASON_WINTER"}};
}  // namespace MapConst

namespace FightConst {
inline constexpr int MAX_EQUIP_SKILL_COUNT = 3;
}  // namespace FightConst

namespace TipConst {
/// The row of `text_tip` that says a skill is still cooling down.
inline constexpr int SKILL_IN_CD = 1;
}  // namespace TipConst

class MapPlayer;

/// A skill in a slot of the player whom the user controls.
class MapSkill {
public:
    virtual ~MapSkill() = default;
    /// Below "skill/" among the icons.
    virtual std::string getIcon() const = 0;
    virtual int getSkillId() const = 0;
    /// The whole cool-down, and what is left of it, in seconds; what is left is 0 or less when it is ready.
    virtual double getCd() const = 0;
    virtual double getCdTime() const = 0;
    virtual MapPlayer& getOwner() const = 0;
};

class MapPlayer {
public:
    virtual ~MapPlayer() = default;
    /// By slot from 0; an empty slot holds null.
    virtual std::vector<MapSkill*> getSpecSkills() const = 0;
    virtual void normalAttack() = 0;
    /// A point in world coordinates above the player.
    virtual Vec2 getUITop() const = 0;
    virtual void useSkill(MapSkill& skill, double angle, double x, double y) = 0;
    virtual double getAngle() const = 0;
    virtual double getX() const = 0;
    virtual double getY() const = 0;
};

struct WeatherFeature {
    int type = 0;
    /// In server seconds.
    double expiredAt = 0;
};

struct WeatherInfo {
    /// The game's clock in seconds; only the time of day counts.
    double gameTime = 0;
    /// Hours of daylight in the game's day of 24.
    double dayHour = 12;
    std::vector<WeatherFeature> featuresList;
};

/// The map client's model.
class MapModel : public EventDispatcher {
public:
    struct SkillSwitch {
        bool enabled = true;
        bool includeNormalAttack = true;
        bool includeSkills = true;
    };
    struct SkillResult {
        int skillId = 0;
    };

    static constexpr Event<SkillSwitch> EVENT_ENABLE_SKILL{"MAP_ENABLE_SKILL"};
    static constexpr Event<SkillResult> EVENT_USE_SKILL_RESULT{"MAP_USE_SKILL_RESULT"};
    /// Carries no info when the listener is to read `getWeatherInfo`.
    static constexpr Event<std::optional<WeatherInfo>> EVENT_UPDATE_WEATHER{"MAP_UPDATE_WEATHER"};

    virtual int getSceneId() const = 0;
    virtual MapPlayer& getCtrlPlayer() = 0;
    virtual WeatherInfo getWeatherInfo() const = 0;
    virtual int getWeatherSeason() const = 0;
    /// Seconds to the next change between day and night, and whether this season has none.
    virtual std::pair<double, bool> getNextDayNightTime() const = 0;
    virtual bool isNight() const = 0;
};

}  // namespace reef::legacy
