#include "app/controllers/guide_ctrl.h"
#include "app/my_app.h"
#include "app/utils/table.h"
#include "app/views/catch_fish/catch_fish_ui.h"
#include "app/views/common_view/html_label.h"
#include "app/views/common_view/request_view.h"
#include "app/views/view_manager.h"
#include "app/views/view_registry.h"
#include "engine/actions/actions.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/sprite.h"
#include "engine/scene/stencil_clip.h"
#include "engine/ui/image_view.h"
#include "engine/ui/panel.h"
#include "utils/session.h"

namespace reef {
namespace {

constexpr std::string_view SHEET = "guide/guide.plist";
constexpr std::uint8_t GUIDE_MASK_OPACITY = 100;
constexpr float ALPHA_THRESHOLD = 0.3f;
constexpr double POLL_SECONDS = 0.1;
/// How long a step may look for its widget while nothing is being fetched.
constexpr double GIVE_UP_SECONDS = 10;
constexpr float TEXT_WIDTH = 180;
constexpr float TEXT_SIZE = 22;
constexpr Color TEXT_COLOR{8, 108, 145};
/// The bubble's least size, and how far it reaches beyond the words on each side.
constexpr Size BUBBLE_SIZE{240, 150};
constexpr Vec2 BUBBLE_PADDING{28, 24};
/// The least room between the captain's raised arm and the first letters of the words.
constexpr float CAPTAIN_GAP = 12;
constexpr float ARROW_TRAVEL = 70;
constexpr float ARROW_SECONDS = 0.5f;
constexpr int ARROW_ACTION = 1;
/// The own seat whose side is mirrored.
constexpr int MIRRORED_SEAT = 3;
constexpr float CARD_SHIFT = 150;
constexpr float CANNON_TEXT_SHIFT = 200;
constexpr float CHANGE_TEXT_SHIFT = 150;
/// The ring round a row: its picture, the part of it that stretches, and where its rim lies inside the picture.
constexpr std::string_view RING = "guide/guide_sign.png";
constexpr std::string_view ROW_RING = "guide/guide_sign_row.png";
constexpr Rect ROW_RING_STRETCH{28, 24, 4, 4};
constexpr float ROW_RING_INSET = 8;
/// How many times wider than tall a widget is that the ring rings as a row.
constexpr float ROW_SHAPE = 1.5f;
/// How far the rim stands off the row at the sign's own size: beyond its ends, and above and below.
constexpr Vec2 ROW_RING_ROOM{16, 3};

/// The first widget under the point, beginning with the target, that answers touches.
Widget* handlerAt(Node& node, Vec2 point) {
    auto* widget = dynamic_cast<Widget*>(&node);
    if (widget != nullptr && widget->getTouchListener() && widget->hitTest(point)) return widget;
    const auto& children = node.children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (!(*child)->isVisible()) continue;
        if (Widget* found = handlerAt(**child, point)) return found;
    }
    return nullptr;
}

/// Whether the node reads right to left on the screen.
bool isDrawnMirrored(const Node& node) {
    return node.toWorld(Vec2{1, 0}).x < node.toWorld(Vec2{}).x;
}

bool lies(const Node& node, Vec2 point) {
    if (!node.worldBounds().contains(point)) return false;
    for (const Node* above = node.parent(); above != nullptr; above = above->parent()) {
        if (above->clipsAway(point)) return false;
    }
    return true;
}

/// The step guide's overlay: it darkens the screen but for one widget of another view, points at it and lets only a
/// tap on it through, step after step of a chain.
class GuideView : public ViewBase {
public:
    explicit GuideView(GuideParams params) : guideId_(params.guideId) {}

private:
    enum class Kind { plain, card, cannon, changeCannon };

    void onCreate() override {
        // Everything stands around the screen's centre.
        setPosition(SCREEN_CENTER);
        if (!spriteFrames().isLoaded(SHEET)) spriteFrames().loadSheet(SHEET);
        clip_ = &add<StencilClip>();
        clip_->setInverted(true);
        clip_->setAlphaThreshold(ALPHA_THRESHOLD);
        auto& mask = clip_->add<Panel>(SCREEN_SIZE);
        mask.setName("guideMask");
        mask.setPosition(-SCREEN_CENTER);
        mask.setBackgroundColor(color::BLACK);
        mask.setOpacity(GUIDE_MASK_OPACITY);
        mask.onTouch([this](const TouchEvent& touch) { forward(touch); }, true);

        speech_ = &add<Node>();
        bubble_ = &speech_->add<ImageView>("guide/guide_box.png", Slice(Rect{}));
        bubble_->setName("guideBubble");
        girl_ = &speech_->add<Sprite>("guide/guider.png");
        girl_->setName("guideCaptain");
        text_ = &speech_->add<HTMLLabel>(
            HTMLLabelParams{.fontSize = TEXT_SIZE, .textWidth = TEXT_WIDTH, .color = TEXT_COLOR});
        text_->setAnchor({0, 1});
        text_->setName("guideWords");
        // The captain reaches over the bubble; the words stay above him.
        text_->setLocalZOrder(1);
        arrow_ = &add<Sprite>("guide/arrow.png");
        arrow_->setName("guideArrow");
        sign_ = &add<ImageView>(RING);
        sign_->setName("guideSign");
        sign_->setAnchor({0.5f, 0.5f});
        sign_->runAction(act::repeatForever(
            act::sequence({act::scaleTo(0.4f, 0.8f), act::scaleTo(0.7f, 1.2f), act::scaleTo(0.4f, 1.0f)})));
        hidePieces();

        listen(modelOf<GuideCtrl>(), GuideModel::EVENT_DO_NEXT, [this](const std::string& name) {
            if (step_ && name == step_->widget) next();
        });
        // An alert lies beneath the overlay, which would leave it unanswered and point past it: the disconnect alert,
        // or the answer to a tapped action (a join refused for want of an address). The chain gives way to it.
        if (session != nullptr)
            session->addEventListener(
                Session::EVENT_CLOSED, [this] { endChain(); }, watch());
        every(POLL_SECONDS, [this] {
            if (step_ && viewManager->hasAlert()) endChain();
        });
        step_ = find(guideId_);
        showStep();
    }

    static std::optional<GuideRow> find(int id) {
        const GuideRow* row = _CONFIG<GuideRow>().find(id);
        return row != nullptr ? std::optional(*row) : std::nullopt;
    }

    static CatchFishUI* hud() { return dynamic_cast<CatchFishUI*>(viewManager->getViewByName(CATCH_FISH_UI)); }

    /// The step's offsets put the words beside the captain, but a long line can reach under his raised arm: he then
    /// steps back, sideways, until the words are clear of him, and the bubble stays where the step wants it.
    void keepCaptainClearOfWords() {
        const Rect captain = girl_->bounds();
        const Rect words = text_->bounds();
        if (!captain.intersects(words)) return;
        const float shift = captain.center().x < words.center().x ? words.x - CAPTAIN_GAP - captain.right()
                                                                  : words.right() + CAPTAIN_GAP - captain.x;
        girl_->setPosition(girl_->position() + Vec2{shift, 0});
    }

    void hidePieces() {
        for (Node* piece : {speech_, static_cast<Node*>(arrow_), static_cast<Node*>(sign_)}) piece->setVisible(false);
        clip_->stencil().removeAllChildren();
    }

    void endChain() {
        cancel(poll_);
        step_.reset();
        target_.reset();
        hasTarget_ = false;
        controller<GuideCtrl>()->setDoing(false);
        viewManager->removeGuide();
    }

    void next() {
        step_ = find(step_->nextId);
        showStep();
    }

    void showStep() {
        if (CatchFishUI* battle = hud()) battle->showAllIconBtn();
        target_.reset();
        hasTarget_ = false;
        pressed_ = false;
        hidePieces();
        if (!step_) return endChain();
        bubble_->setScale({step_->isBgFlip ? 1.0f : -1.0f, 1});
        girl_->setScale({step_->isGirlFlip ? 1.0f : -1.0f, 1});
        girl_->setPosition(step_->girlOffset);
        text_->setPosition(step_->textOffset);
        startPolling();
    }

    void startPolling() {
        cancel(poll_);
        idle_ = 0;
        poll_ = every(POLL_SECONDS, [this] { pollOnce(); });
    }

    void pollOnce() {
        if (!viewManager->getRequestView()->isVisible()) idle_ += POLL_SECONDS;
        if (idle_ >= GIVE_UP_SECONDS) return endChain();
        // The reply to the last tap may still change the screen, or refuse it.
        if (viewManager->getRequestView()->isVisible()) return;
        Kind kind = Kind::plain;
        Node* found = resolve(kind);
        if (found == nullptr || !found->isShown()) return;
        cancel(poll_);
        if (step_->canSkip) {
            if (CatchFishUI* battle = hud(); battle != nullptr && battle->isShowMenu()) return next();
        }
        point(*found, kind);
    }

    Node* resolve(Kind& kind) {
        ViewBase* view = viewManager->getViewByName(step_->viewKey);
        if (view == nullptr) return nullptr;
        auto* battle = dynamic_cast<CatchFishUI*>(view);
        const bool ownSideMirrored = battle != nullptr && battle->getSelfPos() == MIRRORED_SEAT;
        mirror_ = 1;
        if (battle != nullptr && (step_->widget == "pnlCard" || step_->widget == "gun_img")) {
            const bool card = step_->widget == "pnlCard";
            Node& widget = card ? battle->getSelfPlayer().cardLayer() : battle->getSelfPlayer().gun();
            if (ownSideMirrored) {
                // The offsets are those of the other side's panel: mirrored where this side draws its panel
                // mirrored, and as they stand where it draws the panel the same way round, so that the ring falls
                // on the card and its count either way.
                if (isDrawnMirrored(widget)) mirror_ = -1;
            } else {
                kind = card ? Kind::card : Kind::cannon;
            }
            return &widget;
        }
        if (step_->widget == "change_gun" && !ownSideMirrored) kind = Kind::changeCannon;
        return view->findChild(step_->widget);
    }

    void point(Node& target, Kind kind) {
        target_ = target.ref<Node>();
        hasTarget_ = true;
        Node* highlighted = &target;
        if (step_->highlight) {
            if (ViewBase* view = viewManager->getViewByName(step_->viewKey)) {
                if (Node* other = view->findChild(*step_->highlight)) highlighted = other;
            }
        }
        for (Node* piece : {speech_, static_cast<Node*>(arrow_), static_cast<Node*>(sign_)}) piece->setVisible(true);

        arrow_->stopActions(ARROW_ACTION);
        arrow_->setScale(step_->arrow.scale);
        const bool upright = step_->arrowDir == 1 || step_->arrowDir == 2;
        constexpr float TURNS[] = {180, 0, 90, -90};
        arrow_->setRotation(TURNS[std::clamp(step_->arrowDir, 1, 4) - 1]);
        const Vec2 travel = upright ? Vec2{0, ARROW_TRAVEL} : Vec2{ARROW_TRAVEL, 0};
        arrow_->runAction(act::repeatForever(act::sequence(
                              {act::moveBy(ARROW_SECONDS, travel), act::moveBy(ARROW_SECONDS, travel * -1)})),
                          ARROW_ACTION);

        text_->setString(step_->content);
        speech_->setPosition(step_->offset + (kind == Kind::card ? Vec2{-CARD_SHIFT, 0} : Vec2{}));
        if (kind == Kind::cannon) mirrorSpeech_ = true;
        speech_->setScale({mirrorSpeech_ ? -1.0f : 1.0f, 1});
        text_->setScale({mirrorSpeech_ ? -1.0f : 1.0f, 1});
        if (kind == Kind::cannon) text_->setPosition(text_->position() + Vec2{CANNON_TEXT_SHIFT, 0});
        if (kind == Kind::changeCannon) text_->setPosition(text_->position() + Vec2{CHANGE_TEXT_SHIFT, 0});
        keepCaptainClearOfWords();
        // The bubble lies behind the words wherever the step puts them, so that no shift of the text leaves it
        // hanging out of the bubble.
        const Rect words = text_->bounds();
        bubble_->setSize({std::max(BUBBLE_SIZE.width, words.width + 2 * BUBBLE_PADDING.x),
                          std::max(BUBBLE_SIZE.height, words.height + 2 * BUBBLE_PADDING.y)});
        bubble_->setPosition(words.center());

        const Vec2 anchor{highlighted->anchor().x * highlighted->size().width,
                          highlighted->anchor().y * highlighted->size().height};
        const Vec2 at = toLocal(highlighted->toWorld(anchor));
        sign_->setPosition(at + Vec2{step_->sign.offset.x * mirror_, step_->sign.offset.y});
        ringRound(*highlighted);
        arrow_->setPosition(at + Vec2{step_->arrow.offset.x * mirror_, step_->arrow.offset.y});
        if (auto* widget = dynamic_cast<Widget*>(highlighted)) {
            Ref<Widget> copy = widget->clone();
            copy->setVisible(true);
            const Rect shown = highlighted->worldBounds();
            const Size size = highlighted->size();
            if (size.width > 0 && size.height > 0)
                copy->setScale({shown.width / size.width, shown.height / size.height});
            const Vec2 own{highlighted->anchor().x * size.width, highlighted->anchor().y * size.height};
            copy->setPosition(clip_->toLocal(highlighted->toWorld(own)));
            clip_->stencil().addChild(copy);
        }
    }

    /// The sign rings what it points at. A round thing gets the ring as drawn, at the step's place. A row, such as the
    /// cards' plate with the gold's just beneath it, gets the ring drawn out into a capsule round the whole row, on the
    /// row's middle whatever the step's offset: the steps' offsets were made for a ring on panels of another shape.
    /// The rim stands a little off the row, so that at the pulse's most it keeps clear of the letters of the rows above
    /// and below, and at its least it still holds what the row shows.
    void ringRound(const Node& target) {
        const Rect shown = target.worldBounds();
        if (shown.width < ROW_SHAPE * shown.height) {
            sign_->setImage(RING);
            sign_->setSlice(std::nullopt);
            sign_->setSize({});
            return;
        }
        sign_->setImage(ROW_RING);
        sign_->setSlice(ROW_RING_STRETCH);
        sign_->setSize({shown.width + 2 * (ROW_RING_ROOM.x + ROW_RING_INSET),
                        shown.height + 2 * (ROW_RING_ROOM.y + ROW_RING_INSET)});
        sign_->setPosition(toLocal(shown.center()));
    }

    void forward(const TouchEvent& touch) {
        if (!hasTarget_) return;
        const Ref<Node> target = target_.lock();
        if (!target || !target->isInScene()) {
            // Its view has gone or built it anew: look for the widget again.
            target_.reset();
            hasTarget_ = false;
            pressed_ = false;
            hidePieces();
            return startPolling();
        }
        auto* widget = dynamic_cast<Widget*>(target.get());
        switch (touch.phase) {
            case TouchPhase::began:
                if (!lies(*target, touch.point)) return;
                pressed_ = true;
                if (Widget* receiver = handlerAt(*target, touch.point)) {
                    receiver_ = receiver->ref<Widget>();
                } else {
                    receiver_.reset();
                }
                if (widget != nullptr) widget->setHighlighted(true);
                pass(touch);
                return;
            case TouchPhase::moved:
                if (!pressed_) return;
                if (widget != nullptr) widget->setHighlighted(lies(*target, touch.point));
                pass(touch);
                return;
            case TouchPhase::ended:
                if (!pressed_) return;
                if (widget != nullptr) widget->setHighlighted(false);
                pressed_ = false;
                pass(touch);
                hidePieces();
                if (step_ && !step_->doNextLimit) next();
                return;
            case TouchPhase::cancelled:
                if (!pressed_) return;
                if (widget != nullptr) widget->setHighlighted(false);
                pressed_ = false;
                pass(touch);
                return;
        }
    }

    void pass(const TouchEvent& touch) {
        const Ref<Widget> receiver = receiver_.lock();
        if (!receiver) return;
        if (const TouchListener handler = receiver->getTouchListener()) handler(TouchEvent{touch, receiver.get()});
    }

    int guideId_;
    std::optional<GuideRow> step_;
    std::weak_ptr<Node> target_;
    /// Whether a target was found; it may have been destroyed since.
    bool hasTarget_ = false;
    std::weak_ptr<Widget> receiver_;
    bool pressed_ = false;
    bool mirrorSpeech_ = false;
    float mirror_ = 1;
    double idle_ = 0;
    TimerHandle poll_ = TimerHandle::NONE;
    StencilClip* clip_ = nullptr;
    Node* speech_ = nullptr;
    ImageView* bubble_ = nullptr;
    Sprite* girl_ = nullptr;
    HTMLLabel* text_ = nullptr;
    Sprite* arrow_ = nullptr;
    ImageView* sign_ = nullptr;
};

const ViewRegistration<GuideView, GuideParams> registration{"play_guide.guide_view"};

}  // namespace
}  // namespace reef
