/*
 * Shows the boss prize records in a popup with two tabs that share one list and one row of
 * headers. Choosing a tab clears the list, changes the headers and asks the controller for that
 * tab's records. The replies come back as model events, whose handlers fill the list through
 * `addRow`. `tab_` is the state they all depend on: it decides the marked tab, the headers and
 * which reply is accepted.
 */
#include "app/controllers/boss_ctrl.h"
#include "app/models/catalogues.h"
#include "app/utils/lang.h"
#include "app/utils/table.h"
#include "app/views/common_view/popup_view.h"
#include "app/views/view_registry.h"
#include "engine/base/format.h"
#include "engine/engine.h"
#include "engine/time/device_clock.h"
#include "engine/ui/check_box.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"

namespace reef {
namespace {

// The numbers are part of the layout's names: `tab` turns 1 into "tabItem1" and 2 into "tabItem2".
enum class RecordTab { ALL = 1, MINE = 2 };

constexpr Color DOING_COLOR = Color::rgb(0xff5a4a);
constexpr Color FINISHED_COLOR = Color::rgb(0xffe27a);

std::string dateOf(std::int64_t time) {
    const LocalDate date = deviceClock().localDate(time);
    // Month and day are padded to two digits, so month 3 and day 7 read 03 and 07.
    return formatText("%d-%02d-%02d", date.year, date.month, date.day);
}

/// Empty for a prize that the catalogue lacks.
std::string prizeName(int prizeId) {
    const PrizeRow* prize = _CONFIG<PrizeRow>().find(prizeId);
    return prize != nullptr ? prize->name : std::string();
}

/// Who won which boss prizes: all players, or the player with the state of each prize. A reply is shown only while
/// its tab is the chosen one, so that a late reply for the other tab cannot fill the list under the wrong headers.
class ActivityBossRecord : public PopupView {
public:
    static constexpr std::string_view LAYOUT_NAME = "activity_boss_record";

    ActivityBossRecord() : PopupView({.size = {780, 430}, .title = _LANG("ACTIVITY_RECORD")}, LAYOUT_NAME) {}

private:
    void onCreate() override {
        setModel(ctrl_->getModel());
        addModelEvent(BossModel::EVENT_MY_KILL_INFO, &ActivityBossRecord::onMyKills);
        addModelEvent(BossModel::EVENT_KILL_INFO, &ActivityBossRecord::onKills);
        bindTab(RecordTab::ALL, "ACTIVITY_BOSS_ALL_RECORD");
        bindTab(RecordTab::MINE, "ACTIVITY_BOSS_MY_RECORD");
        markTabs();
        showHeaders();
        // Asked last, when the listeners, tabs and headers are ready for the reply.
        ctrl_->getKillInfo();
    }

    CheckBox& tab(RecordTab which) { return child<CheckBox>("tabItem" + std::to_string(static_cast<int>(which))); }

    void bindTab(RecordTab which, std::string_view key) {
        tab(which).child<Text>("txtTab").setText(_LANG(key));
        // The new state of the box is ignored, since `choose` sets both boxes from `tab_`.
        tab(which).onChange([this, which](bool) { choose(which); });
    }

    void markTabs() {
        tab(RecordTab::ALL).setSelected(tab_ == RecordTab::ALL);
        tab(RecordTab::MINE).setSelected(tab_ == RecordTab::MINE);
    }

    void choose(RecordTab which) {
        // Compared before `tab_` changes. A tap on the chosen tab still gets past `markTabs`,
        // which ticks its box again, but asks for nothing.
        const bool same = which == tab_;
        tab_ = which;
        markTabs();
        if (same) return;
        // The rows of the other tab would stand under these headers until the reply, or for good if it fails.
        list().removeAllItems();
        showHeaders();
        if (which == RecordTab::ALL) return ctrl_->getKillInfo();
        ctrl_->getMyKillInfo();
    }

    void showHeaders() {
        const bool all = tab_ == RecordTab::ALL;
        // The order must match the arguments of `addRow`: date, nickname and prize for all
        // players, but prize, date and state for the player's own records.
        const char* keys[] = {all ? "ACTIVITY_BOSS_TITLE_2" : "ACTIVITY_BOSS_TITLE_1",
                              all ? "ACTIVITY_BOSS_TITLE_4" : "ACTIVITY_BOSS_TITLE_2",
                              all ? "ACTIVITY_BOSS_TITLE_1" : "ACTIVITY_BOSS_TITLE_3"};
        for (int i = 0; i < 3; ++i) child<Text>("txtTitle" + std::to_string(i + 1)).setText(_LANG(keys[i]));
    }

    ListView& list() { return child<ListView>("listRecord"); }

    Widget& addRow(const std::string& first, const std::string& second, const std::string& third) {
        // Each row is a copy of the layout's `pnlItem`, made visible on its own so that the
        // pattern itself can stay hidden.
        Widget& row = list().addCopy(child<Widget>("pnlItem"));
        row.setVisible(true);
        row.child<Text>("txtContent1").setText(first);
        row.child<Text>("txtContent2").setText(second);
        row.child<Text>("txtContent3").setText(third);
        return row;
    }

    void onKills(const BossModel::Records& records) {
        if (tab_ != RecordTab::ALL) return;
        // A reply replaces the whole list, so a repeated one does not double the rows.
        list().removeAllItems();
        for (const auto& record : records) {
            addRow(dateOf(record.time), record.nickname, prizeName(record.prizeId))
                .child<Text>("txtContent3")
                .setTextColor(color::WHITE);
        }
    }

    void onMyKills(const BossModel::Records& records) {
        if (tab_ != RecordTab::MINE) return;
        list().removeAllItems();
        for (const auto& record : records) {
            // A state other than these two leaves the third column empty, and its colour then does
            // not show.
            const bool doing = record.state == BossModel::State::DOING;
            const bool finished = record.state == BossModel::State::FINISHED;
            const std::string state = doing      ? _LANG("ACTIVITY_BOSS_KILL_STATE_1")
                                      : finished ? _LANG("ACTIVITY_BOSS_KILL_STATE_2")
                                                 : std::string();
            addRow(prizeName(record.prizeId), dateOf(record.time), state)
                .child<Text>("txtContent3")
                .setTextColor(doing ? DOING_COLOR : FINISHED_COLOR);
        }
    }

    const std::shared_ptr<BossCtrl> ctrl_ = controller<BossCtrl>();
    RecordTab tab_ = RecordTab::ALL;
};

// The class has no name outside this namespace. This object, built during static initialisation,
// ties it to its view id.
const ViewRegistration<ActivityBossRecord> registration{ACTIVITY_BOSS_RECORD};

}  // namespace
}  // namespace reef
