#include <algorithm>
#include <array>

#include "app/controllers/buried_ctrl.h"
#include "app/controllers/fruit_ctrl.h"
#include "app/controllers/role_ctrl.h"
#include "app/global.h"
#include "app/models/catalogues.h"
#include "app/utils/lang.h"
#include "app/utils/res_path.h"
#include "app/utils/table.h"
#include "app/views/common_view/html_label.h"
#include "app/views/view_manager.h"
#include "app/views/view_registry.h"
#include "engine/actions/actions.h"
#include "engine/audio/audio.h"
#include "engine/base/format.h"
#include "engine/time/random.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/list_view.h"

namespace reef {
namespace {

using Step = BuriedConst::fruit;
using Symbols = FruitModel::Symbols;

constexpr int FRUITS_COLS = 3, FRUITS_ROWS = 3;
/// The gap between reels and the height of one reel step; where the first image stands.
constexpr Vec2 FRUITS_SPACE{48, 115}, FRUITS_OFFSET{45, 65};
constexpr int FRUITS_ROLL_TIMES = 20;
constexpr const char* DEFAULT_FRUIT = "fruit/fruit_6.png";
constexpr float MIDDLE = FRUITS_OFFSET.y + FRUITS_SPACE.y;
constexpr float TOP = FRUITS_OFFSET.y + 2 * FRUITS_SPACE.y;
constexpr float EDGE_STEP_SECONDS = 0.2f, STEP_SECONDS = 0.1f;
constexpr float AUTO_DELAY = 0.5f;
constexpr float RULE_SECONDS = 0.2f;
constexpr float BLINK_SECONDS = 1;
constexpr Color AWARD_COLOUR{250, 230, 5};
constexpr int TREASURE_CARD = 2;
constexpr Vec2 TIMES_AT{250, 362};
constexpr float TIMES_FONT_SIZE = 18, TIMES_WIDTH = 300;
/// Where a losing spin is told, in the machine's points: over its middle, since it stands right of the screen's centre
/// beside the pay table's fold tab. The word rises by a toast's rise onto the gap between the reels and the spin
/// buttons, and so stops clear of the reels, the buttons and the machine's title.
constexpr Vec2 NO_WIN_AT{280, 86};

std::string symbolFile(int symbol) {
    return "fruit/fruit_" + std::to_string(symbol) + ".png";
}

void play(std::string_view sound) {
    audio().playEffect(ResPath::getSound(sound));
}

/// The fruit machine: three reels that run twenty steps and stop on the server's symbols, once or again and again,
/// beside the table of what three of a kind pay.
class FruitView : public ViewBase {
public:
    static constexpr std::string_view LAYOUT_NAME = "fruit_view";

    FruitView() : ViewBase(LAYOUT_NAME) {}

private:
    void onCreate() override {
        record(Step::CLICK_ICON);
        updateLayoutSize();
        enableMask(true);
        buildPayTable();
        buildReels();
        child<Button>("btnClose").onTap([this] {
            record(Step::CLOSE);
            close();
        });
        child<Button>("btnStart").onTap([this] { start(false, Step::START); });
        child<Button>("btnAuto").onTap([this] { auto_ ? stopAuto() : start(true, Step::AUTO); });
        ctrl_->getInfo();
        setModel(fruit_);
        addModelEvent(FruitModel::EVENT_GET_INFO, [this] { showFreeTimes(); });
        addModelEvent(FruitModel::EVENT_ROLL, &FruitView::onRolled);
        addModelEvent(FruitModel::EVENT_ROLL_FAIL, &FruitView::onRollFailed);
    }

    void onExit() override {
        steps_->behaviorRecord();
        controller<RoleCtrl>()->unfreezeEvents();
    }

    void record(int step) const { steps_->getModel().setDataByIdAndVal(step); }

    void buildPayTable() {
        child("pnlRule").child<Text>("txtTitle").setText(_LANG("FRUIT_RULE_TITLE"));
        std::vector<const FruitRow*> rows;
        for (const FruitRow& row : _CONFIG<FruitRow>()) rows.push_back(&row);
        std::ranges::stable_sort(rows, {}, &FruitRow::rank);
        auto& list = child<ListView>("listAward");
        const std::string card = _CONFIG<MaterialRow>().at(TREASURE_CARD).name;
        for (const FruitRow* row : rows) {
            Widget& item = list.addCopy(child<Widget>("pnlAward"));
            item.setVisible(true);
            for (const char* image : {"imgAward1", "imgAward2", "imgAward3"}) {
                item.child<ImageView>(image).setImage(row->icon + ".png");
            }
            auto& award = item.child<Text>("txtAward");
            award.setText(amountOf(row->award, card));
            award.setTextColor(AWARD_COLOUR);
        }
        child("imgHide").setVisible(true);
        child("imgShow").setVisible(false);
        child("txtBtnTitle").setVisible(false);
        child<Text>("txtBtnTitle").setText(_LANG("FRUIT_RULE_TITLE"));
        child<Button>("btnRule").onTap([this] { togglePayTable(); });
    }

    void togglePayTable() {
        auto& button = child<Button>("btnRule");
        button.setTouchEnabled(false);
        Node& table = child("pnlRule");
        const bool hiding = !child("imgShow").isVisible();
        table.runAction(act::sequence({act::scaleTo(RULE_SECONDS, hiding ? 0.0f : 1.0f), act::call([this, hiding] {
                                           child("imgHide").setVisible(!hiding);
                                           child("imgShow").setVisible(hiding);
                                           child("txtBtnTitle").setVisible(hiding);
                                           child<Button>("btnRule").setTouchEnabled(true);
                                       })}));
    }

    void buildReels() {
        Node& panel = child("pnlFruit");
        for (const char* light : {"imgLight2", "imgLight4"}) {
            panel.child(light).runAction(act::repeatForever(act::blink(BLINK_SECONDS, 1)));
        }
        panel.child<Text>("txtCost").setText(countOf(Global::FRUIT_COST));
        times_ = &panel.add<HTMLLabel>(HTMLLabelParams{.fontSize = TIMES_FONT_SIZE, .textWidth = TIMES_WIDTH});
        times_->setPosition(TIMES_AT);
        Node& reels = child("pnlFruitList");
        for (int reel = 1; reel <= FRUITS_COLS; ++reel) {
            for (int row = 1; row <= FRUITS_ROWS; ++row) {
                auto& image = reels.add<ImageView>(DEFAULT_FRUIT);
                image.setName("imgFruit" + std::to_string(reel) + std::to_string(row));
                image.setPosition(
                    FRUITS_OFFSET.x * static_cast<float>(reel) + FRUITS_SPACE.x * static_cast<float>(reel - 1),
                    FRUITS_OFFSET.y + FRUITS_SPACE.y * static_cast<float>(row - 1));
                images_[reel - 1][row - 1] = &image;
            }
        }
    }

    void showFreeTimes() { times_->setString(formatText(_LANG("FRUIT_LOTTERY_TIMES"), fruit_.getFreeTimes())); }

    /// Neither button spins while a spin is asked for or runs. In an automatic run the Auto button is its stop, which
    /// a player can always reach, since the run spends gold until it ends.
    void setBusy(bool busy) {
        busy_ = busy;
        child<Button>("btnStart").setTouchEnabled(!busy_ && !auto_);
        child<Button>("btnAuto").setTouchEnabled(!busy_ || auto_);
    }

    void setAuto(bool automatic) {
        auto_ = automatic;
        child<Button>("btnAuto").setCaption(_LANG(auto_ ? "FRUIT_AUTO_STOP" : "FRUIT_AUTO"));
        setBusy(busy_);
    }

    void start(bool automatic, int step) {
        record(step);
        setAuto(automatic);
        roll();
    }

    void roll() {
        setBusy(true);
        ctrl_->roll();
    }

    /// The spin under way ends as it would; none follows it.
    void stopAuto() { setAuto(false); }

    void onRollFailed() {
        setAuto(false);
        setBusy(false);
    }

    void onRolled(const Symbols& symbols) {
        showFreeTimes();
        step(1, symbols, auto_ ? AUTO_DELAY : 0);
    }

    /// Moves every image one position down; the last step stops the result row on the server's symbols.
    void step(int number, const Symbols& symbols, float delay) {
        setBusy(true);
        const bool last = number == FRUITS_ROLL_TIMES;
        const float seconds = number == 1 || last ? EDGE_STEP_SECONDS : STEP_SECONDS;
        const Easing easing = number == 1 ? ease::sineIn() : last ? ease::sineOut() : Easing{};
        auto moving = std::make_shared<int>(FRUITS_COLS * FRUITS_ROWS);
        const int resultRow = resultRow_;
        for (int reel = 0; reel < FRUITS_COLS; ++reel) {
            for (int row = 0; row < FRUITS_ROWS; ++row) {
                ImageView& image = *images_[reel][row];
                int symbol = rng().between(1, static_cast<int>(_CONFIG<FruitRow>().rows().size()));
                if (last && row + 1 == resultRow) symbol = symbols[static_cast<std::size_t>(reel)];
                if (image.position().y == MIDDLE) image.setImage(symbolFile(symbol));
                image.runAction(act::sequence({act::delay(delay), act::moveBy(seconds, {0, -FRUITS_SPACE.y}, easing),
                                               act::call([this, &image, row, last, moving, number, symbols] {
                                                   if (image.position().y < 0) {
                                                       image.setPosition(image.position().x, TOP);
                                                       if (last) resultRow_ = row + 1;
                                                   }
                                                   if (--*moving == 0) stepDone(number, symbols);
                                               })}));
            }
        }
        play("reel_step");
    }

    void stepDone(int number, const Symbols& symbols) {
        if (number < FRUITS_ROLL_TIMES) return step(number + 1, symbols, 0);
        controller<RoleCtrl>()->unfreezeEvents();
        play("reel_stop");
        setBusy(false);
        if (symbols[0] != symbols[1] || symbols[1] != symbols[2]) {
            viewManager->showTip(_LANG("FRUIT_NO_WIN"), child("pnlFruit").toWorld(NO_WIN_AT));
            return spinOn();
        }
        play("jackpot");
        const FruitRow& row = _CONFIG<FruitRow>().at(symbols[0]);
        // An automatic run goes on once the prize has been seen, so that the pop-up tells of the reels behind it.
        viewManager->showAwards(
            {.awards = {{.goodsId = TREASURE_CARD, .amount = row.award}}, .callback = guard([this] { spinOn(); })});
    }

    /// The next spin of an automatic run, unless it was stopped.
    void spinOn() {
        if (auto_ && !busy_) roll();
    }

    const std::shared_ptr<FruitCtrl> ctrl_ = controller<FruitCtrl>();
    FruitModel& fruit_ = ctrl_->getModel();
    const std::shared_ptr<BuriedCtrl> steps_ = makeController<BuriedCtrl>(BuriedConst::idList::FRUIT);
    std::array<std::array<ImageView*, FRUITS_ROWS>, FRUITS_COLS> images_{};
    HTMLLabel* times_ = nullptr;
    /// The row whose images carry the result at the end of the next spin.
    int resultRow_ = FRUITS_ROWS;
    bool auto_ = false;
    /// A spin is asked for or runs.
    bool busy_ = false;
};

const ViewRegistration<FruitView> registration{FRUIT_VIEW};

}  // namespace
}  // namespace reef
