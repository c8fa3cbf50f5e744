/*
 * Four windows show the arena's rankings, the ranking prizes won, the past matches and the rules.
 * The first three follow one path: they subscribe to an ArenaModel event, ask ArenaCtrl for the
 * data, and build a row for each entry by cloning a template node from the layout when the event
 * arrives. The ranking window serves two tabs with a single handler, which clears the old rows
 * before it adds the new ones. The rules window asks for nothing and reads its text from the
 * RuleRow table.
 */
#include <algorithm>
#include <array>

#include "app/controllers/arena_ctrl.h"
#include "app/controllers/role_ctrl.h"
#include "app/models/catalogues.h"
#include "app/utils/display_text.h"
#include "app/utils/lang.h"
#include "app/utils/table.h"
#include "app/views/common_view/html_label.h"
#include "app/views/common_view/popup_view.h"
#include "app/views/common_view/rule_params.h"
#include "app/views/view_manager.h"
#include "app/views/view_registry.h"
#include "engine/base/strings.h"
#include "engine/time/device_clock.h"
#include "engine/ui/image_view.h"
#include "engine/ui/list_view.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "utils/json.h"

namespace reef {

/// A prize of the day's (type 1) or the week's ranking. The names that the windows show are the server's own.
struct ArenaRankRow {
    static constexpr std::string_view TABLE = "arena_rank_config";
    // The values are given in the order of the fields, so the two must be changed together. The
    // name in the table is a text key, resolved here once for each row that is read.
    static ArenaRankRow fromJson(const Json& row) {
        return {row["type"].asInt(), row["rank"].asInt(), row["award"].asInt(), _LANG(row["name"].asString())};
    }

    int type = 0;
    int rank = 0;
    int award = 0;
    std::string name;
};

namespace {

constexpr Color PRIZE_COLOR{255, 238, 117};
constexpr Color ORANGE{255, 165, 0};
/// A prize on its way is red, lightened from pure red, which is too dark to read on the blue rows; a delivered one
/// is green.
constexpr Color ON_ITS_WAY_RED{255, 107, 107}, GREEN{0, 255, 0};
// Bounds both the rows set apart above the list and the places that have a picture, so raising it
// needs more rank_N.png and rank_bg_N.png files.
constexpr int TOP_ROWS = 3;
constexpr float TOP_ROW_X = 5, TOP_ROW_FIRST_Y = 290, TOP_ROW_STEP = 48, TOP_ROW_GAP = 3;
constexpr std::size_t SHOWN_NAME = 5;
constexpr float RULE_FONT_SIZE = 18, RULE_WIDTH = 140;
constexpr Vec2 RULE_AT{10, 100};
constexpr std::array MONTHS{"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

/// A long nickname keeps its first five characters and a star for each that is cut.
std::string shortName(std::string_view nickname) {
    // Length and cut are counted in characters and not bytes, so a name in a multi-byte script is
    // never split inside a character. A name of eight characters gives its first five and three
    // stars; one of exactly five stays whole.
    const std::size_t length = utf8Length(nickname);
    if (length <= SHOWN_NAME) return std::string(nickname);
    return utf8Substring(nickname, 0, SHOWN_NAME) + std::string(length - SHOWN_NAME, '*');
}

/// "2025-10-07" becomes "07 Oct 2025"; a time of another form is shown as it came.
std::string awardDate(const std::string& time) {
    const std::vector<std::string_view> parts = split(time, '-');
    // Only the month is read as a number; the year and the day are passed on as text. A month that
    // is no number, or is outside 1 to 12 as in "2025-13-01", returns the whole time unchanged and
    // also keeps the index into MONTHS within its bounds.
    const std::optional<int> month = parts.size() == 3 ? parseNumber<int>(parts[1]) : std::nullopt;
    if (!month || *month < 1 || *month > 12) return time;
    return std::string(parts[2]) + " " + MONTHS.at(*month - 1) + " " + std::string(parts[0]);
}

// Used for the top rows alone, which lie on a picture of their own.
void outline(Node& row) {
    for (const char* name : {"txtRank", "txtName", "txtScore", "txtAward"})
        row.child<Text>(name).setOutline(color::BLACK);
}

/// The day's and the week's arena ranking: the top three stand apart above the list, and the own place below it.
class ArenaRankView : public PopupView {
public:
    static constexpr std::string_view LAYOUT_NAME = "arena_rank_view";

    ArenaRankView() : PopupView({.size = {800, 450}, .title = _LANG("ARENA_RANK_LABEL")}, LAYOUT_NAME) {}

private:
    void onCreate() override {
        _CONFIG<ArenaRankRow>();
        setModel(arena_);
        // The day's and the week's data share a handler, so the window shows whichever ranking
        // arrived last.
        addModelEvent(ArenaModel::EVENT_ARENA_RANK_DAY_DATA, &ArenaRankView::handleGetArenaRank);
        addModelEvent(ArenaModel::EVENT_ARENA_RANK_WEEK_DATA, &ArenaRankView::handleGetArenaRank);
        for (int tab = 1; tab <= 2; ++tab) {
            Node& item = child("tabItem" + std::to_string(tab));
            item.child<Text>("txtTab").setText(_LANG(tab == 1 ? "ARENA_TAB_DAY_LABEL" : "ARENA_TAB_WEEK_LABEL"));
            static_cast<Widget&>(item).onTap([this, tab] { handleTouchTab(tab); });
        }
        // Only marks the tab. The first day ranking is requested at the end of this method, and
        // tab_ already starts at 1.
        selectTab(1);
        Node& award = child("btnAward");
        award.child<Text>("txtBtn").setText(_LANG("ARENA_RANK_AWARD_LABEL"));
        static_cast<Widget&>(award).onTap([] { viewManager->showView(ARENA_RANK_AWARD); });
        const RuleRow* rule = _CONFIG<RuleRow>().find("arena_rank");
        // Added beside the button and not inside it, so RULE_AT is measured in the parent's space.
        // A missing rule row gives an empty label.
        auto& text = award.parent()->add<HTMLLabel>(HTMLLabelParams{
            .text = rule != nullptr ? rule->content : "", .fontSize = RULE_FONT_SIZE, .textWidth = RULE_WIDTH});
        text.setAnchor({0, 0});
        text.setPosition(RULE_AT);
        child<Text>("txtLastRankTitle").setText(_LANG("ARENA_RANK_LAST_DAY_TITLE"));
        child<Text>("txtLastRank").setText(_LANG("ARENA_RANK_NO_POS"));
        // The own row stays hidden, and the text for no place stands in for it, until a ranking
        // tells whether the player has one.
        child("pnlMyRankItem").setVisible(false);
        child("pnlMyRankItem").child<Text>("txtAward").setTextColor(PRIZE_COLOR);
        // Comes last, when the handlers are subscribed and the nodes are prepared, so that even an
        // immediate answer finds them ready.
        ctrl_->getArenaDayInfo();
    }

    void selectTab(int tab) {
        for (int other = 1; other <= 2; ++other)
            child("tabItem" + std::to_string(other)).child("imgSelected").setVisible(other == tab);
    }

    void handleTouchTab(int tab) {
        selectTab(tab);
        // Stores the new tab and compares the old one in a single step. Going from 1 to 2 returns
        // 1 and sends a request; a second tap on 2 returns 2 and stops here, so the list is not
        // asked for again.
        if (std::exchange(tab_, tab) == tab) return;
        if (tab == 1) return ctrl_->getArenaDayInfo();
        ctrl_->getArenaWeekInfo();
    }

    void handleGetArenaRank(const msg::rank::Ranking& ranking) {
        // A last position of zero or below means that the player has no place. The text and the
        // own row then swap visibility.
        const bool isRanked = ranking.lastPos > 0;
        child("txtLastRank").setVisible(!isRanked);
        Node& mine = child("pnlMyRankItem");
        mine.setVisible(isRanked);
        if (isRanked) showOwnPlace(mine, ranking);

        auto& list = child<ListView>("listRank");
        list.removeAllItems();
        // The top rows are children of pnlRank and not of the list, so removeAllItems does not
        // reach them. Without this loop those of the other tab would stay on screen under the new
        // ones. The pointers are dropped at once, since the removed nodes must not be used again.
        for (Node* top : topRows_) top->removeFromParent();
        topRows_.clear();
        for (std::size_t i = 0; i < ranking.list.size(); ++i) {
            const msg::rank::Place& place = ranking.list[i];
            // The layout's row serves only as a pattern. Each entry gets its own copy, which is
            // then made visible.
            Ref<Widget> row = child<Widget>("pnlRankItem").clone();
            row->setVisible(true);
            row->child<Text>("txtRank").setText(std::to_string(place.pos));
            row->child<Text>("txtName").setText(shortName(place.nickname));
            row->child<Text>("txtScore").setText(countOf(place.score));
            row->child<Text>("txtAward").setText(place.awardName);
            row->child<Text>("txtAward").setTextColor(PRIZE_COLOR);
            const bool isTop = static_cast<int>(i) < TOP_ROWS;
            row->child("imgBg").setVisible(isTop);
            row->child("imgRank").setVisible(isTop);
            if (!isTop) {
                // From the fourth entry on, the list itself places the row, so the pictures, the
                // outline and the position below are for the first three.
                list.addChild(row);
                continue;
            }
            // By the place in the list, which has a picture whatever the position that the server gives.
            const auto number = static_cast<float>(i + 1);
            row->child<ImageView>("imgBg").setImage("arena/rank_bg_" + std::to_string(i + 1) + ".png");
            row->child<ImageView>("imgRank").setImage("arena/rank_" + std::to_string(i + 1) + ".png");
            outline(*row);
            // Each row sits 51 below the one before, a step of 48 and a gap of 3: the first at 290
            // - 48 = 242, the second at 290 - 96 - 3 = 191, the third at 290 - 144 - 6 = 140.
            row->setPosition(TOP_ROW_X, TOP_ROW_FIRST_Y - TOP_ROW_STEP * number - TOP_ROW_GAP * (number - 1));
            // The parent takes the row, and the address is noted only so that the next ranking can
            // remove it.
            topRows_.push_back(&child("pnlRank").addChild(row));
        }
    }

    /// From the entry of the own place; with none, the place and the own name alone.
    static void showOwnPlace(Node& mine, const msg::rank::Ranking& ranking) {
        // The own entry is found by its position and not by a player id, so it is whichever entry
        // carries lastPos. A player placed below the end of the list has none.
        const auto entry = std::ranges::find(ranking.list, ranking.lastPos, &msg::rank::Place::pos);
        const bool isListed = entry != ranking.list.end();
        const int pos = ranking.lastPos;
        // Visibility is set in both directions because this row is reused between the tabs: a
        // third place today followed by a seventh this week must hide the picture again.
        mine.child("imgRank").setVisible(isListed && pos >= 1 && pos <= TOP_ROWS);
        // The caller comes here only with a position above zero, so the upper bound is enough to
        // name an existing picture from 1 to 3.
        if (isListed && pos <= TOP_ROWS)
            mine.child<ImageView>("imgRank").setImage("arena/rank_" + std::to_string(pos) + ".png");
        mine.child<Text>("txtRank").setText(std::to_string(pos));
        // Here the nickname is shown in full, unlike in the rows above, where shortName cuts it.
        mine.child<Text>("txtName").setText(isListed ? entry->nickname : modelOf<RoleCtrl>().getNickName());
        mine.child<Text>("txtScore").setText(isListed ? countOf(entry->score) : "");
        mine.child<Text>("txtAward").setText(isListed ? entry->awardName : "");
    }

    // Must stay declared before arena_, whose initialiser goes through it: members are initialised
    // in the order of their declaration.
    const std::shared_ptr<ArenaCtrl> ctrl_ = controller<ArenaCtrl>();
    ArenaModel& arena_ = ctrl_->getModel();
    int tab_ = 1;
    // Plain pointers that own nothing; they are valid only while the rows hang under pnlRank.
    std::vector<Node*> topRows_;
};

/// The prizes that the rankings have given the player, and how far their delivery is.
class ArenaRankAwardView : public PopupView {
public:
    static constexpr std::string_view LAYOUT_NAME = "arena_rank_award_view";

    ArenaRankAwardView() : PopupView({.size = {600, 350}, .title = _LANG("ARENA_RANK_AWARD_LABEL")}, LAYOUT_NAME) {}

private:
    void onCreate() override {
        _CONFIG<ArenaRankRow>();
        constexpr std::array TITLES{"ARENA_RESULT_TIME", "ARENA_RANK_AWARD_TYPE_TITLE", "ARENA_RANK_LIST_AWARD_TITLE",
                                    "ARENA_RANK_AWARD_STATE_TITLE"};
        for (std::size_t i = 0; i < TITLES.size(); ++i) {
            // The array counts from 0 and the nodes from 1, so ARENA_RESULT_TIME goes to
            // txtTitle1.
            child<Text>("txtTitle" + std::to_string(i + 1)).setText(_LANG(TITLES[i]));
        }
        setModel(modelOf<ArenaCtrl>());
        addModelEvent(ArenaModel::EVENT_ARENA_RANK_AWARD, &ArenaRankAwardView::handleGetArenaRankAward);
        controller<ArenaCtrl>()->getAwardInfo();
    }

    void handleGetArenaRankAward(const ArenaModel::RankAwards& awards) {
        auto& list = child<ListView>("listAward");
        for (const msg::rank::RankAward& award : awards) {
            Ref<Widget> row = child<Widget>("pnlRankItem").clone();
            row->setVisible(true);
            row->child<Text>("txtContent1").setText(awardDate(award.time));
            // The position follows the type's text directly, so any space between them has to come
            // from the text itself. A type other than 1 is taken as the week's.
            row->child<Text>("txtContent2")
                .setText(_LANG(award.rankType == 1 ? "ARENA_RANK_AWARD_TYPE_1" : "ARENA_RANK_AWARD_TYPE_2") +
                         std::to_string(award.pos));
            row->child<Text>("txtContent3").setText(award.awardName);
            auto& state = row->child<Text>("txtContent4");
            // A status other than these two leaves the text and colour of the template row as they
            // are.
            if (award.status == ArenaModel::State::DOING) {
                state.setText(_LANG("ARENA_RANK_AWARD_STATE_1"));
                state.setTextColor(ON_ITS_WAY_RED);
            } else if (award.status == ArenaModel::State::FINISHED) {
                state.setText(_LANG("ARENA_RANK_AWARD_STATE_2"));
                state.setTextColor(GREEN);
            }
            list.addChild(row);
        }
        // Asks the list and not the data, after the rows have been added, so the note for an empty
        // list shows only when no row stands in it.
        child("txtEmpty").setVisible(list.items().empty());
    }
};

/// The player's past matches: when, which kind, the place and the prize.
class ArenaRecordView : public ViewBase {
public:
    static constexpr std::string_view LAYOUT_NAME = "arena_record_view";

    ArenaRecordView() : ViewBase(LAYOUT_NAME) {}

private:
    void onCreate() override {
        enableMask(true);
        updateLayoutSize();
        child<Widget>("pnlBg").onTap([this] { close(); });
        setModel(modelOf<ArenaCtrl>());
        // Subscribed before the results are requested below, so the answer cannot arrive unheard.
        addModelEvent(ArenaModel::EVENT_ARENA_RECORD_DATA, &ArenaRecordView::handleGetArenaRecord);
        _CONFIG<ArenaRow>();
        controller<ArenaCtrl>()->getArenaResults();
    }

    void handleGetArenaRecord(const ArenaModel::Records& records) {
        auto& list = child<ListView>("listRank");
        for (const msg::catch_fish::ArenaRecord& record : records) {
            Ref<Widget> row = child<Widget>("pnlRankItem").clone();
            row->setVisible(true);
            auto& rank = row->child<Text>("txtRank");
            rank.setText(std::to_string(record.rank));
            rank.setTextColor(ORANGE);
            row->child<Text>("txtTime").setText(deviceClock().formatDate("%Y.%m.%d", record.time));
            // A match of a kind that the table no longer has still gets its row, only with an
            // empty name.
            const ArenaRow* kind = ArenaRow::find(record.type, record.level);
            row->child<Text>("txtMatch").setText(kind != nullptr ? kind->name : "");
            auto& icon = row->child<ImageView>("imgIcon");
            auto& award = row->child<Text>("txtAward");
            const MaterialRow* goods = _CONFIG<MaterialRow>().find(record.goodsId);
            // The icon needs both a prize and a known article. With a prize of 50 in an article
            // that the table lacks, the row shows the number alone.
            icon.setVisible(record.award > 0 && goods != nullptr);
            if (record.award > 0) {
                if (goods != nullptr) icon.setImage(iconFile(goods->icon));
                award.setText(indentNum(record.award));
                award.setTextColor(ORANGE);
            } else {
                // Stands for no prize, which is an award of zero or below; the number would
                // otherwise read as a prize of 0.
                award.setText("-");
            }
            list.addChild(row);
        }
        child("txtEmpty").setVisible(list.items().empty());
    }
};

/// The arena's rules.
class ArenaRuleView : public PopupView {
public:
    static constexpr std::string_view LAYOUT_NAME = "arena_rule_view";
    static constexpr float FONT_SIZE = 20, MARGIN = 30;

    ArenaRuleView()
        : PopupView({.size = {900, 400}, .title = _LANG("ARENA_RULE_TITLE"), .isBlankClose = true}, LAYOUT_NAME) {}

private:
    void onCreate() override {
        auto& scroll = child<ScrollView>("vmRule");
        const RuleRow* rule = _CONFIG<RuleRow>().find("arena_1");
        // The text wraps 30 short of the content's width, which leaves a free strip at its right
        // side.
        auto& text = scroll.add<HTMLLabel>(HTMLLabelParams{.text = rule != nullptr ? rule->content : "",
                                                           .fontSize = FONT_SIZE,
                                                           .textWidth = scroll.contentSize().width - MARGIN});
        Size inner = scroll.contentSize();
        // The content grows with the text but never shrinks below its present height: with a
        // height of 300, a text of 500 makes it 500, and a text of 120 leaves it at 300.
        inner.height = std::max(inner.height, text.size().height);
        scroll.setContentSize(inner);
        // The anchor is the text's upper left corner and y grows upwards, so placing it at the
        // full inner height makes the rules start at the top, also when they are shorter than the
        // content.
        text.setAnchor({0, 1});
        text.setPosition(0, inner.height);
    }
};

const ViewRegistration<ArenaRankView> rank{ARENA_RANK_VIEW};
const ViewRegistration<ArenaRankAwardView> rankAward{ARENA_RANK_AWARD};
const ViewRegistration<ArenaRecordView> record{ARENA_RECORD_VIEW};
const ViewRegistration<ArenaRuleView> rule{ARENA_RULE_VIEW};

}  // namespace
}  // namespace reef
