/*
 * Shows the "rule" table as a popup with three tabs. The special and skill tabs share one list,
 * which is emptied and filled again at each switch, while the rates have a grid of their own that
 * is filled once at creation and later only shown or hidden. The tabs must be added before one is
 * shown, because showTab finds them by the names addTabs gives them.
 */
#include <algorithm>

#include "app/models/login/player_status.h"
#include "app/utils/lang.h"
#include "app/utils/table.h"
#include "app/views/common_view/popup_view.h"
#include "app/views/view_registry.h"
#include "engine/ui/image_view.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"

namespace reef {
namespace {

// The values are the numbers in the table's "type" column, which fromJson casts as they come: 1, 2
// and 3. A row with another number matches no tab and is shown nowhere.
enum class RuleType { special = 1, skill, rate };

struct PlayRuleRow {
    static constexpr std::string_view TABLE = "rule";

    static PlayRuleRow fromJson(const Json& row) {
        // A fish's rate stands in the table as it is shown, and its name is empty.
        const auto text = [](const std::string& value) { return hasText(value) ? _LANG(value) : value; };
        const Json& params = row["params"];
        return {.id = row["id"].asInt(),
                .type = static_cast<RuleType>(row["type"].asInt()),
                .name = text(row["name"].asString()),
                .icon = row["icon"].asString() + ".png",
                .content = text(row["content"].asString()),
                .funcName = params["funcName"].asString(),
                .scale = params["scale"].asFloat(),
                .rotate = params["rotate"].asFloat()};
    }

    int id = 0;
    RuleType type{};
    std::string name;
    std::string icon;
    std::string content;
    /// The switch that hides the entry, if any.
    std::string funcName;
    float scale = 1;
    float rotate = 0;
};

struct Tab {
    RuleType type;
    std::string_view titleKey;
};
constexpr Tab TABS[] = {{RuleType::special, "PLAY_GUIDE_SPECIAL_TITLE"},
                        {RuleType::skill, "PLAY_GUIDE_SKILL_TITLE"},
                        {RuleType::rate, "PLAY_GUIDE_RATE_TITLE"}};

constexpr std::size_t GRID_COLUMNS = 5;
constexpr Size GRID_CELL{150, 170};
constexpr Vec2 GRID_MARGIN{20, 20};
constexpr Vec2 FISH_POSITION{60, 85};

// Gives the rows of one type in rising id order, filtered and sorted in a vector of its own.
std::vector<PlayRuleRow> rulesOf(RuleType type) {
    std::vector<PlayRuleRow> rules = _CONFIG<PlayRuleRow>().rows();
    std::erase_if(rules, [type](const PlayRuleRow& rule) { return rule.type != type; });
    std::ranges::sort(rules, {}, &PlayRuleRow::id);
    return rules;
}

/// The gameplay help: the special features, the skills, and what each fish pays.
class PlayGuideView : public PopupView {
public:
    static constexpr std::string_view LAYOUT_NAME = "play_guide_view";

    PlayGuideView()
        : PopupView({.size = {770, 420}, .title = _LANG(TABS[0].titleKey), .isBlankClose = true}, LAYOUT_NAME) {}

private:
    void onCreate() override {
        addTabs();
        // The title is not set here, since the constructor has already given the popup the title
        // of this same first tab.
        showTab(TABS[0]);
        fillRates();
    }

    void addTabs() {
        auto& model = child<Widget>("tabItem1");
        Vec2 position = model.position();
        // Each tab is a clone of the layout's first one, placed one tab width to the right of the
        // last. The model is removed after the loop, when nothing needs cloning or measuring any
        // more.
        for (const Tab& tab : TABS) {
            Widget& item = getUINode()->addChild(model.clone());
            // The title key doubles as the widget's name, by which showTab looks the tab up.
            item.setName(tab.titleKey);
            item.setPosition(position);
            position.x += model.size().width;
            item.child<Text>("tabTxt").setText(_LANG(tab.titleKey));
            // The handler does not look at the touch phase, so one press can call it several
            // times; the check on the current tab lets only the first call rebuild the list.
            // Capturing the tab by reference is fine because TABS lives as long as the program.
            item.child<Widget>("tab_btn").onTouch([this, &tab](const TouchEvent&) {
                if (current_ == &tab) return;
                showTab(tab);
                setTitle(_LANG(tab.titleKey));
            });
        }
        model.removeFromParent();
    }

    void showTab(const Tab& chosen) {
        current_ = &chosen;
        for (const Tab& tab : TABS) {
            for (const auto* mark : {"select_img", "arrow_img"})
                child(tab.titleKey).child(mark).setVisible(&tab == current_);
        }
        const bool showsRates = chosen.type == RuleType::rate;
        child("svwRate").setVisible(showsRates);
        child("listPlay").setVisible(!showsRates);
        if (!showsRates) fillList(chosen.type);
    }

    void fillList(RuleType type) {
        auto& list = child<ListView>("listPlay");
        list.removeAllItems();
        // Without this, a list opened after a scrolled one could start somewhere in its middle.
        list.scrollToStart();
        for (const PlayRuleRow& rule : rulesOf(type)) {
            if (playerStatus().isOn(rule.funcName)) continue;
            Widget& entry = list.addCopy(child<Widget>("pnlPlayItem"));
            entry.child<Text>("txtName").setText(rule.name);
            entry.child<Text>("txtDesc").setText(rule.content);
            entry.child<ImageView>("imgIcon").setImage(rule.icon);
            entry.setName("entry");
        }
    }

    void fillRates() {
        std::vector<PlayRuleRow> fishes = rulesOf(RuleType::rate);
        // The rows come in rising id order, so this puts the highest id in the grid's first place.
        std::ranges::reverse(fishes);
        auto& grid = child<ScrollView>("svwRate");
        // Rounds up, so that a part-filled line counts: 11 fishes give (11 + 4) / 5 = 3 lines, and
        // none give 0.
        const std::size_t lines = (fishes.size() + GRID_COLUMNS - 1) / GRID_COLUMNS;
        grid.setContentSize({GRID_COLUMNS * GRID_CELL.width, static_cast<float>(lines) * GRID_CELL.height});
        for (std::size_t i = 0; i < fishes.size(); ++i) {
            const std::size_t column = i % GRID_COLUMNS;
            // Heights grow upwards, so the first fish needs the most lines beneath it. With 11
            // fishes, the first has 2 lines below and stands at y = 20 + 2 * 170 = 360, and the
            // eleventh has 0 and stands at y = 20. The subtraction cannot wrap on an empty table,
            // as the loop does not run then.
            const std::size_t linesBelow = lines - 1 - i / GRID_COLUMNS;
            addRate(grid, fishes[i])
                .setPosition(GRID_MARGIN + Vec2{static_cast<float>(column) * GRID_CELL.width,
                                                static_cast<float>(linesBelow) * GRID_CELL.height});
        }
    }

    Widget& addRate(ScrollView& grid, const PlayRuleRow& fish) {
        Widget& cell = grid.addCopy(child<Widget>("pnlRateItem"));
        cell.setName("rate" + std::to_string(fish.id));
        // The name label takes the content, which for a fish is its rate.
        cell.child<Text>("txtName").setText(fish.content);
        auto& picture = cell.add<ImageView>(fish.icon);
        picture.setPosition(FISH_POSITION);
        picture.setRotation(fish.rotate);
        picture.setScale(fish.scale);
        return cell;
    }

    // Points into TABS, so tabs are compared by address. It is null until the first showTab.
    const Tab* current_ = nullptr;
};

const ViewRegistration<PlayGuideView> registration{PLAY_GUIDE_VIEW};

}  // namespace
}  // namespace reef
