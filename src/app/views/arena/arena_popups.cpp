/*
 * Two dialogs gather what the server needs to open a room or to let the player into a locked one,
 * and pass it on to ArenaCtrl. In the creation dialog the chosen type and level live in two
 * fields, and a change of either looks up the matching ArenaRow again to show its price and prize.
 * Both dialogs read the password box only when their button is tapped, ask for a bound phone
 * first, and then go through unlessInAnotherArena with a callback that holds copies of the values.
 * Neither dialog closes itself once the request is sent.
 */
#include <algorithm>

#include "app/controllers/arena_ctrl.h"
#include "app/controllers/role_ctrl.h"
#include "app/utils/lang.h"
#include "app/utils/table.h"
#include "app/views/arena/arena_params.h"
#include "app/views/common_view/checked_input.h"
#include "app/views/view_manager.h"
#include "app/views/view_registry.h"
#include "engine/base/format.h"
#include "engine/ui/check_box.h"
#include "engine/ui/edit_box.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"

namespace reef {
namespace {

constexpr int LEVELS = 4;

// Scans the table at each call, so with an empty table no type can be chosen.
bool hasKindsOf(int type) {
    return std::ranges::any_of(_CONFIG<ArenaRow>(), [type](const ArenaRow& row) { return row.type == type; });
}

/// Makes a room: a type, a level and an optional password. The room list closes it once the room is made.
class ArenaCreateView : public ViewBase {
public:
    static constexpr std::string_view LAYOUT_NAME = "arena_create_view";

    ArenaCreateView() : ViewBase(LAYOUT_NAME) {}

private:
    void onCreate() override {
        enableMask(true);
        updateLayoutSize();
        child<Widget>("pnlBg").onTap([this] { close(); });
        trimWhenEdited(child<EditBox>("boxPwd"));
        child<Text>("txtCreateLimit")
            .setText(formatText(_LANG_COUNT("ARENA_CREATE_LIMIT", ARENA_CARD_FLOOR), ARENA_CARD_FLOOR));
        // Levels count from 1 and are part of both the node name and the text key: level 3 is
        // btnLevel3 with ARENA_CREATE_LEVEL_3.
        for (int level = 1; level <= LEVELS; ++level) {
            Node& button = levelButton(level);
            button.child<Text>("txtBtn").setText(_LANG("ARENA_CREATE_LEVEL_" + std::to_string(level)));
            button.child("imgSelected").setVisible(level == level_);
            static_cast<Widget&>(button).onTap([this, level] { chooseLevel(level); });
        }
        bindType("pnlGold", ArenaModel::TYPE_GOLD);
        bindType("pnlTreasure", ArenaModel::TYPE_TREASURE);
        // Sets the check boxes and, with the default level 1, fills in the first price. Were it
        // left out, the cost and prize panels would keep what the layout gives them until the
        // first tap.
        chooseType(ArenaModel::TYPE_TREASURE);
        child<Widget>("btnCreate").onTap([this] { create(); });
    }

    /// A type that no kind of room has cannot be chosen.
    void bindType(std::string_view panel, int type) {
        auto& touchable = child<Widget>(panel);
        for (const Ref<Node>& part : touchable.children()) {
            // Children that are plain nodes and not widgets give null here and are passed over.
            if (auto* widget = dynamic_cast<Widget*>(part.get())) widget->setBright(hasKindsOf(type));
        }
        // Faded as a whole, so that its caption tells it too.
        if (!hasKindsOf(type)) touchable.setOpacity(UNAVAILABLE_OPACITY);
        // The handler is set for an unavailable type too and tests the table again at the tap, so
        // such a tap does nothing.
        touchable.onTap([this, type] {
            if (hasKindsOf(type)) chooseType(type);
        });
    }

    void chooseType(int type) {
        type_ = type;
        child<CheckBox>("chkTypeGold").setSelected(type == ArenaModel::TYPE_GOLD);
        child<CheckBox>("chkTypeTreasure").setSelected(type == ArenaModel::TYPE_TREASURE);
        showCostAndAward();
    }

    void chooseLevel(int level) {
        // The old mark goes before the new one comes. The other way round, a tap on the level
        // already chosen would leave it unmarked.
        levelButton(level_).child("imgSelected").setVisible(false);
        levelButton(level).child("imgSelected").setVisible(true);
        level_ = level;
        showCostAndAward();
    }

    void showCostAndAward() {
        // A type can have rooms at some levels only, so the pair may have no row even when the
        // type itself can be chosen. Both panels are hidden then.
        const ArenaRow* kind = ArenaRow::find(type_, level_);
        child("pnlCost").setVisible(kind != nullptr);
        child("pnlAward").setVisible(kind != nullptr && !kind->award.empty());
        if (kind == nullptr) return;
        showGoods(kind->bet, child<ImageView>("imgCreateCost"), child<Text>("txtCreateCost"));
        if (!kind->award.empty()) showGoods(kind->award.front(), child<ImageView>("imgAward"), child<Text>("txtAward"));
    }

    void create() {
        if (modelOf<RoleCtrl>().getTreasure() < ARENA_CARD_FLOOR) {
            return viewManager->showTip(
                formatText(_LANG_COUNT("ARENA_CREATE_LIMIT", ARENA_CARD_FLOOR), ARENA_CARD_FLOOR));
        }
        if (askForBoundPhone()) return;
        // The callback owns copies and does not capture the view, so it needs neither the dialog
        // nor its edit box when it runs.
        unlessInAnotherArena([type = type_, level = level_, password = child<EditBox>("boxPwd").getText()] {
            controller<ArenaCtrl>()->createArena({.type = type, .level = level, .password = password});
        });
    }

    Node& levelButton(int level) { return child("btnLevel" + std::to_string(level)); }

    static constexpr std::uint8_t UNAVAILABLE_OPACITY = 110;

    int type_ = ArenaModel::TYPE_TREASURE;
    int level_ = 1;
};

/// Asks for the password of a locked room, which only the server compares.
class ArenaPwdView : public ViewBase {
public:
    static constexpr std::string_view LAYOUT_NAME = "arena_pwd_view";

    explicit ArenaPwdView(ArenaPwdParams params) : ViewBase(LAYOUT_NAME), room_(std::move(params.data)) {}

private:
    void onCreate() override {
        enableMask(true);
        updateLayoutSize();
        child<Widget>("pnlBg").onTap([this] { close(); });
        trimWhenEdited(child<EditBox>("boxPwd"));
        child<Text>("txtPasswordTitle").setText(arenaRoomName(room_.type, room_.level, room_.roomId));
        child<Widget>("btnEnter").onTap([this] { join(); });
    }

    void join() {
        if (askForBoundPhone()) return;
        unlessInAnotherArena([room = room_, password = child<EditBox>("boxPwd").getText()] {
            controller<ArenaCtrl>()->joinArena(
                {.roomId = room.roomId, .type = room.type, .level = room.level, .password = password});
        });
    }

    // Held by value, so the title and the join request name the same room whatever becomes of the
    // list it was taken from.
    ArenaRoom room_;
};

const ViewRegistration<ArenaCreateView> creation{ARENA_CREATE_VIEW};
const ViewRegistration<ArenaPwdView, ArenaPwdParams> password{ARENA_PWD_VIEW};

}  // namespace
}  // namespace reef
