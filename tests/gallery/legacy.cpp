#include <numbers>
#include <optional>

#include "app/controllers/game_ctrl.h"
#include "app/utils/direction.h"
#include "app/views/legacy/character_sprite.h"
#include "app/views/legacy/head_frame.h"
#include "app/views/legacy/radio_group.h"
#include "app/views/legacy/skill_node.h"
#include "app/views/legacy/war_fog.h"
#include "app/views/legacy/weather_map.h"
#include "app/views/lobby/legacy/older_lobby_view.h"
#include "engine/scene/sprite.h"
#include "engine/ui/image_view.h"
#include "engine/ui/panel.h"
#include "engine/ui/text.h"
#include "gallery/gallery.h"
#include "server/words.h"

namespace reef::test {
namespace {

constexpr std::string_view OLDER_LOBBY = "LEGACY_MAIN_VIEW";
constexpr std::string_view TAB_VIEW = "LEGACY_TAB_VIEW";
constexpr std::string_view MAP_HUD = "LEGACY_MAP_HUD";
/// The rows of a tab's page, in the well below the tabs: each with its picture at the left and its amount at the right.
constexpr float WELL_SIDE = 16;
constexpr float WELL_TOP = 38;
constexpr float WELL_BOTTOM = 8;
constexpr float ROW_INSET = 12;
constexpr float ROW_HEIGHT = 66;
constexpr float ROW_GAP = 10;
constexpr float ICON_SCALE = 0.5f;
/// The diver at the size of a figure on the map, above the skill buttons.
constexpr float DIVER_SCALE = 1.6f;

/// A diver with two skills, one of them cooling down, on a rainy summer afternoon.
class Diver : public legacy::MapPlayer, public legacy::HeadFramePlayer {
    class Skill : public legacy::MapSkill {
    public:
        Skill(Diver& owner, int id, std::string icon, double left)
            : owner_(owner), id_(id), icon_(std::move(icon)), left_(left) {}
        std::string getIcon() const override { return icon_; }
        int getSkillId() const override { return id_; }
        double getCd() const override { return 10; }
        double getCdTime() const override { return left_; }
        legacy::MapPlayer& getOwner() const override { return owner_; }

    private:
        Diver& owner_;
        int id_;
        std::string icon_;
        double left_;
    };

public:
    std::vector<legacy::MapSkill*> getSpecSkills() const override {
        auto& self = const_cast<Diver&>(*this);
        return {&self.thunder_, &self.frost_, &self.shield_};
    }
    void normalAttack() override {}
    Vec2 getUITop() const override { return SCREEN_CENTER; }
    void useSkill(legacy::MapSkill&, double, double, double) override {}
    double getAngle() const override { return 0; }
    double getX() const override { return 0; }
    double getY() const override { return 0; }
    std::string getNickname() const override { return "Captain Marina"; }
    int getHp() const override { return 1460; }
    int getHpMax() const override { return 2000; }

private:
    Skill thunder_{*this, 11, "thunder", 0};
    Skill frost_{*this, 12, "frost", 6.5};
    Skill shield_{*this, 13, "shield", 0};
};

class Map : public legacy::MapModel {
public:
    int getSceneId() const override { return 1; }
    legacy::MapPlayer& getCtrlPlayer() override { return diver; }
    legacy::WeatherInfo getWeatherInfo() const override {
        return {.gameTime = 15.5 * 3600, .dayHour = 14, .featuresList = {{.type = 1, .expiredAt = 1e12}}};
    }
    int getWeatherSeason() const override { return 2; }
    std::pair<double, bool> getNextDayNightTime() const override { return {3725, false}; }
    bool isNight() const override { return false; }

    Diver diver;
};

class Record : public legacy::HeadFrameRecord {
public:
    int getGender() const override { return 2; }
    int getVipLv() const override { return 6; }
    int getLv() const override { return 37; }
};

/// A screen of the older map: the head frame, the weather, the skills, a diver with an effect, and fog over the far
/// side. It owns what the widgets read, which goes with it.
class MapHud : public ViewBase {
public:
    MapHud() : ViewBase("") {}

protected:
    void onCreate() override {
        setName(MAP_HUD);
        add<ImageView>("lobby/hall.jpg").setSize(SCREEN_SIZE);
        auto& fog = add<legacy::WarFog>(legacy::WarFogParams{.gridCols = 10, .gridRows = 14});
        fog.setPosition(-SCREEN_CENTER);
        // The far side is still unknown, behind a ragged edge of what the diver has seen.
        constexpr int FRONTIER[] = {8, 8, 9, 9, 8, 9, 10, 9, 8, 8, 9, 10, 9, 9};
        std::vector<int> visited(140, 1);
        for (int row = 1; row <= 14; ++row) {
            for (int col = FRONTIER[row - 1]; col <= 10; ++col) visited[(row - 1) * 10 + col - 1] = 0;
        }
        fog.genFullMap(visited);

        auto& diver = add<legacy::Sprite>(1);
        diver.setPosition(-60, -110);
        diver.setScale(DIVER_SCALE);
        diver.setName("Captain Marina");
        // Facing the camera, so that the diver shows the front of its helmet.
        diver.play(legacy::Action::STAND, direction::getAngle(direction::SOUTH), 0);
        diver.addEffectById(9003);
        const auto panel = [this](std::string_view layout, Vec2 at) -> ViewBase& {
            auto& view = add<ViewBase>(layout);
            view.setPosition(at);
            return view;
        };
        ViewBase& head = panel("legacy_head_frame", {-SCREEN_CENTER.x + 172, SCREEN_CENTER.y - 67});
        ViewBase& sky = panel("legacy_weather_panel", {SCREEN_CENTER.x - 137, SCREEN_CENTER.y - 72});
        ViewBase& fight = panel("legacy_skill_panel", {SCREEN_CENTER.x - 222, -SCREEN_CENTER.y + 122});
        const auto seek = [](ViewBase& view) {
            return [&view](std::string_view name) { return view.getUIChild(name); };
        };
        headFrame_.emplace(seek(head), record_);
        headFrame_->setData(map_.diver);
        weather_.emplace(seek(sky), map_, [] { return 0.0; });
        weather_->update();
        skills_.emplace(dynamic_cast<Panel&>(*fight.getUINode()), seek(fight), map_);
        // Frost was just used: it counts down, and thunder waits for the public cool-down.
        map_.dispatchEvent(legacy::MapModel::EVENT_USE_SKILL_RESULT, {.skillId = 12});
        skills_->update(0.1);
    }

private:
    Map map_;
    Record record_;
    std::optional<legacy::HeadFrame> headFrame_;
    std::optional<legacy::WeatherMap> weather_;
    std::optional<legacy::SkillNode> skills_;
};

/// The older lobby, which no screen opens, in the live one's place.
void showOlderLobby(Game& game) {
    game.role().nickname = "Captain Marina";
    game.role().gold = 1280465000;
    game.role().treasure = 2350;
    game.startInLobby();
    game.player.find(GameCtrl::LOBBY_NAME).removeFromParent();
    viewManager->getScene().add<legacy::MainView>().setName(OLDER_LOBBY);
    game.player.wait(3);
}

/// A tab view of three pages of the player's rewards, the second one chosen. Each page is a well of rimmed rows.
void showTabView(Game& game) {
    game.startEmpty();
    legacy::RadioGroupParams tabs{.selectedIndex = 2};
    int key = 0;
    for (const char* title : {"LEGACY_LOBBY_SIGN", "LEGACY_LOBBY_DISK", "LEGACY_LOBBY_MAIL"}) {
        tabs.buttons[++key] = {.name = fmt::format("tabItem{}", key), .text = _LANG(title)};
    }
    auto view = create<legacy::TabView>(PopupParams{.size = {720, 360}, .title = _LANG("LEGACY_LOBBY_REWARDS")}, tabs);
    view->setName(TAB_VIEW);
    view->setPosition(SCREEN_CENTER);
    viewManager->getScene().addChild(view);
    // The content takes its place once the view is in the scene.
    game.player.waitFrames();
    Widget& content = view->getContentPanel();
    struct Line {
        std::string image;
        server::Words words;
        server::Words amount;
    };
    const std::vector<Line> lines[] = {
        {{"icon/gold_1.png", {"第1天", "Day 1"}, {"1,000金币", "1,000 gold"}},
         {"icon/gold_2.png", {"第2天", "Day 2"}, {"2,000金币", "2,000 gold"}},
         {"icon/gold_3.png", {"第3天", "Day 3"}, {"5,000金币", "5,000 gold"}}},
        {{"icon/gold_4.png", {"每天免费转一次", "One free spin a day"}, {"x1", "x1"}},
         {"icon/gold_6.png", {"单次最高奖励", "The best prize of a spin"}, {"50,000金币", "50,000 gold"}},
         {"icon/prize_icon.png", {"转满7天再送礼包", "A gift after seven days"}, {"x1", "x1"}}},
        {{"icon/gift_1.png", {"欢迎来到珊瑚礁", "Welcome to the reef"}, {"5,000金币", "5,000 gold"}},
         {"icon/gold_2.png", {"今日登录奖励", "Today's login gift"}, {"2,000金币", "2,000 gold"}},
         {"icon/card_1.png", {"新手礼物", "A gift for newcomers"}, {"x2", "x2"}}},
    };
    std::map<int, Node*> pages;
    for (const auto& [tab, button] : view->getTabGroup().getButtons()) {
        auto& page = content.add<Panel>(content.size());
        auto& well =
            page.add<Panel>(Size{content.size().width - 2 * WELL_SIDE, content.size().height - WELL_TOP - WELL_BOTTOM});
        well.setBackgroundImage("common/well.png", Rect{14, 14, 32, 32});
        well.setPosition({WELL_SIDE, WELL_BOTTOM});
        const float rowWidth = well.size().width - 2 * ROW_INSET;
        const auto& rows = lines[static_cast<std::size_t>(tab - 1)];
        const float count = static_cast<float>(rows.size());
        // The rows stand in the middle of the well.
        float y = (well.size().height + count * ROW_HEIGHT + (count - 1) * ROW_GAP) / 2 - ROW_HEIGHT;
        for (const auto& [image, words, amount] : rows) {
            auto& row = well.add<Panel>(Size{rowWidth, ROW_HEIGHT});
            row.setBackgroundImage("common/row.png", Rect{12, 12, 24, 24});
            row.setPosition({ROW_INSET, y});
            auto& icon = row.add<ImageView>(image);
            icon.setScale(ICON_SCALE);
            icon.setPosition({ROW_HEIGHT / 2 + ROW_INSET, ROW_HEIGHT / 2});
            auto& line = row.add<Text>(game.say(words), TextStyle{.size = 22, .color = color::WHITE});
            line.setAnchor({0, 0.5f});
            line.setPosition({ROW_HEIGHT + 2 * ROW_INSET, ROW_HEIGHT / 2});
            auto& worth = row.add<Text>(game.say(amount),
                                        TextStyle{.size = 22, .color = Color{255, 226, 122, 255}, .bold = true});
            worth.setAnchor({1, 0.5f});
            worth.setPosition({rowWidth - 2 * ROW_INSET, ROW_HEIGHT / 2});
            y -= ROW_HEIGHT + ROW_GAP;
        }
        pages[tab] = &page;
    }
    view->setTabPages(pages);
}

void showMapHud(Game& game) {
    game.startEmpty();
    auto hud = create<MapHud>();
    hud->setPosition(SCREEN_CENTER);
    viewManager->getScene().addChild(hud);
}

const GalleryEntry olderLobby{OLDER_LOBBY, showOlderLobby};
const GalleryEntry mapHud{MAP_HUD, showMapHud};
const GalleryEntry tabView{TAB_VIEW, showTabView};

}  // namespace
}  // namespace reef::test
