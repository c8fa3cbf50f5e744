/*
 * Builds a speech bubble around a phrase or a face, plays its sound, and removes it after about
 * 2.35 s. The content is made first, because its height sets that of the panel and the background.
 */
#include "app/views/catch_fish/hud/chat_bubble.h"

#include "app/models/chat/chat_model.h"
#include "app/utils/res_path.h"
#include "app/views/common_view/html_label.h"
#include "engine/actions/actions.h"
#include "engine/audio/audio.h"
#include "engine/ui/image_view.h"

namespace reef {
namespace {

constexpr float WIDTH = 198;
constexpr float EXTRA_HEIGHT = 50;
/// Between the content and the edge without the tail.
constexpr float MARGIN = 20;
constexpr Rect STRETCH{140, 35, 1, 1};

constexpr float PHRASE_SIZE = 18;
constexpr float PHRASE_WIDTH = 120;
constexpr float PHRASE_SHIFT = -20;

constexpr float STAY_SECONDS = 2;
constexpr float SHRINK_SECONDS = 0.35f;

}  // namespace

void ChatBubble::onCreate() {
    const Ref<Node> content = makeContent();
    // Content 40 high gives a bubble of 90: MARGIN takes 20 on one side, and 30 are left on the
    // side of the tail.
    const float height = content->size().height + EXTRA_HEIGHT;
    setName("chatBubble");
    setSize({WIDTH, height});
    setAnchor({0.5f, hangs_ ? 1.f : 0.f});

    ImageView& background = add<ImageView>("chat/chat_box_bg.png", Slice(STRETCH));
    background.setSize(size());
    background.setPosition(WIDTH / 2, height / 2);
    // The negative scale flips the picture, so the tail of a hanging bubble points up.
    background.setScale({1, hangs_ ? -1.f : 1.f});

    content->setAnchor({0.5f, hangs_ ? 0.f : 1.f});
    // A phrase is centred at x = 99 - 20 = 79, a face at 99.
    content->setPosition(WIDTH / 2 + (row_.isFace() ? 0 : PHRASE_SHIFT), hangs_ ? MARGIN : height - MARGIN);
    addChild(content);

    audio().playEffect(resPath.getSound(row_.sound));
    runAction(
        act::sequence({act::delay(STAY_SECONDS), act::scaleTo(SHRINK_SECONDS, 0, ease::backIn()), act::remove()}));
}

Ref<Node> ChatBubble::makeContent() const {
    if (row_.isFace()) return create<ImageView>(row_.faceImage());
    return create<HTMLLabel>(HTMLLabelParams{.text = row_.content, .fontSize = PHRASE_SIZE, .textWidth = PHRASE_WIDTH});
}

}  // namespace reef
