/*
 * Drives the widgets of the loading screen: the bar with its spark, the outlined title and a tip
 * that changes every three seconds. Creation empties the bar, shows a first tip without waiting
 * for the timer and starts the music.
 */
#include "app/views/common_view/loading_view.h"

#include "app/models/login/player_status.h"
#include "app/utils/lang.h"
#include "app/utils/res_path.h"
#include "app/utils/review_mode.h"
#include "app/utils/table.h"
#include "app/views/common_view/html_label.h"
#include "engine/audio/audio.h"
#include "engine/time/random.h"
#include "engine/ui/progress_bar.h"

namespace reef {
namespace {

constexpr double SECONDS_PER_TIP = 3;

struct LoadingTipRow {
    static constexpr std::string_view TABLE = "loading_tip";
    static LoadingTipRow fromJson(const Json& row) { return {_LANG(row["content"].asString())}; }

    std::string content;
};

std::string outlined(std::string_view text) {
    return "<font outline=#000000,1 >" + std::string(text) + "</font>";
}

}  // namespace

void LoadingView::onCreate() {
    setPercent(0);
    showTip();
    every(SECONDS_PER_TIP, [this] { showTip(); });
    audio().playMusic(resPath.getSound("loading"));
}

void LoadingView::setPercent(float percent) {
    auto& bar = child<ProgressBar>("bar");
    bar.setPercent(percent);
    // Read back from the bar after it has taken the value, so the spark agrees with what the bar
    // shows. Half of FULL on a bar 400 wide puts it at 200.
    child("spark").setX(bar.size().width * bar.percent() / ProgressBar::FULL);
}

void LoadingView::setTitle(std::string_view title) {
    child<HTMLLabel>("txtTitle").setString(outlined(title));
}

void LoadingView::showTip() {
    const auto& tips = _CONFIG<LoadingTipRow>().rows();
    // An empty table must stop here, since front() and a pick need a row; the label then keeps its
    // text.
    if (isUnderReview() || tips.empty()) return;
    // Only the first tip is sure to say nothing of prizes.
    const LoadingTipRow& tip = playerStatus().isOn(Switch::exchange) ? tips.front() : rng().pick(tips);
    child<HTMLLabel>("txtTip").setString(outlined(tip.content));
}

}  // namespace reef
