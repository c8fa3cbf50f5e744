/*
 * Scrolls queued notices through a bar that fades in for the first and out after the last. A poll
 * starts a run: showBar() fades in, startText() moves the text, and showNext() either goes back to
 * startText() or ends in hideBar(). playing_ marks such a run and keeps the poll from taking
 * notices out of turn.
 */
#include "app/views/marquee/marquee_view.h"

#include "app/controllers/marquee_ctrl.h"
#include "app/views/common_view/html_label.h"
#include "app/views/view_registry.h"
#include "engine/actions/actions.h"

namespace reef {
namespace {

constexpr double POLL_SECONDS = 1;
constexpr float FADE_SECONDS = 0.1f;
constexpr float HIDE_DELAY = 0.1f;
constexpr float FONT_SIZE = 22;
constexpr Vec2 TEXT_START{540, 20};

struct BarKind {
    /// The window that the text runs through, from the bar's centre.
    Rect strip;
    /// Points a second.
    float speed;
};
constexpr BarKind ORDINARY{{-250, -20, 540, 40}, 150};
constexpr BarKind SPECIAL{{-280, -20, 560, 40}, 100};

const ViewRegistration<MarqueeView> registration{MARQUEE_VIEW};

}  // namespace

MarqueeView::MarqueeView() : ViewBase(LAYOUT_NAME), ctrl_(controller<MarqueeCtrl>()) {}

void MarqueeView::onCreate() {
    setMarQueePos();
    every(POLL_SECONDS, [this] { poll(); });
    ctrl_->getMessage();
}

void MarqueeView::setMarQueePos(float x, float y) {
    getUINode()->setPosition(x, y);
}

void MarqueeView::poll() {
    if (playing_) return;
    // With nothing due, each idle poll calls hideBar() again, which leaves a hidden bar hidden.
    if (const auto notice = ctrl_->getModel().checkNewMarquee()) return showBar(notice->content, notice->type);
    hideBar();
}

void MarqueeView::showBar(std::string content, int type) {
    // Set before the fade-in, so that no poll starts a second notice meanwhile.
    playing_ = true;
    // A fade-out that is still to come would leave this notice to scroll unseen.
    getUINode()->stopAllActions();
    getUINode()->runAction(act::sequence({act::fadeIn(FADE_SECONDS), act::call([this, content = std::move(content),
                                                                                type] { startText(content, type); })}));
}

void MarqueeView::hideBar() {
    // Cleared before the bar is gone, so a poll may start a notice during the delay or fade.
    playing_ = false;
    getUINode()->runAction(act::sequence({act::delay(HIDE_DELAY), act::fadeOut(FADE_SECONDS), act::call([this] {
                                              child("ordinaryBar").setVisible(false);
                                              child("specialBar").setVisible(false);
                                          })}));
}

void MarqueeView::startText(const std::string& content, int type) {
    const bool isSpecial = type == MarqueeModel::SPECIAL_TYPE;
    const BarKind& kind = isSpecial ? SPECIAL : ORDINARY;
    child("ordinaryBar").setVisible(!isSpecial);
    child("specialBar").setVisible(isSpecial);

    // Set for each notice, since the next one in a run may be of the other kind.
    auto& strip = child<Panel>("strip");
    strip.setSize({kind.strip.width, kind.strip.height});
    strip.setPosition(getUINode()->size().center() + Vec2{kind.strip.x, kind.strip.y});

    auto& label = strip.add<HTMLLabel>(HTMLLabelParams{.text = content, .fontSize = FONT_SIZE});
    label.setName("notice");
    label.setAnchor(anchor::LEFT);
    label.setPosition(TEXT_START);
    // Text width plus strip width takes the whole text through. An ordinary notice 300 wide moves
    // 840 points in 5.6 seconds: its right end goes from 840 to 0, the strip's left edge.
    const float distance = label.getContentWidth() + kind.strip.width;
    label.runAction(act::sequence({act::moveBy(distance / kind.speed, {-distance, 0}), act::call([this, &label] {
                                       label.removeFromParent();
                                       showNext();
                                   })}));
}

void MarqueeView::showNext() {
    // playing_ stays true and the bar stays lit between notices.
    if (const auto notice = ctrl_->getModel().checkNewMarquee()) return startText(notice->content, notice->type);
    hideBar();
}

}  // namespace reef
