/*
 * Builds two nodes out of sprite frames: a radial cover over a picture and a line of text with one
 * sprite per character. Both keep their parameters from the constructor and do their work in
 * onCreate, so the cover's percentage can be used only after that.
 */
#include "app/views/legacy/cool_down.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/radial_progress.h"
#include "engine/scene/sprite.h"

namespace reef::legacy {

CustomCD::CustomCD(CustomCDParams params) : params_(params) {}

void CustomCD::onCreate() {
    // The Ref holds the mask sprite until its frame, size and position have been read and it has
    // left its parent.
    Ref<Sprite> sprite = params_.maskSp ? params_.maskSp->ref<Sprite>() : create<Sprite>(DEFAULT_IMAGE);
    setSize(sprite->size());
    setAnchor(anchor::CENTER);
    setPosition(params_.maskSp ? params_.maskSp->position() : params_.pos);
    // The mirror on the x axis reverses the way the sector sweeps.
    setScale(Vec2{-1, 1});
    if (params_.parent != nullptr) params_.parent->addChild(ref(), params_.zorder);
    auto& bar = add<RadialProgress>(sprite->frame());
    bar.setPercentage(100);
    bar.setPosition(size().center());
    bar.setScale(params_.scale);
    barPross_ = &bar;
    // The timer draws the picture now; the sprite leaves wherever it stood.
    sprite->removeFromParent();
}

void CustomCD::setPercentage(float percent) {
    barPross_->setPercentage(percent);
}

float CustomCD::getPercentage() const {
    return barPross_->percentage();
}

BmpfontText::BmpfontText(BmpfontTextParams params) : params_(std::move(params)) {
    setCascadeOpacity(true);
}

void BmpfontText::onCreate() {
    if (!params_.fontFile.empty()) spriteFrames().loadSheet(params_.fontFile);
    if (!params_.text.empty()) setString(params_.text);
}

void BmpfontText::setString(std::string_view text) {
    // The flag lets the first call through even for an empty text, which equals the initial text_.
    if (shown_ && text == text_) return;
    for (Sprite* sprite : sprites_) {
        // The extra Ref keeps the sprite alive after its parent drops it, so that the pool can
        // take it over.
        Ref<Sprite> kept = sprite->ref<Sprite>();
        sprite->removeFromParent();
        if (params_.spritePool != nullptr) params_.spritePool->releaseSprite(std::move(kept));
    }
    sprites_.clear();
    setSize({});
    text_ = text;
    shown_ = true;

    float width = 0;
    float height = 0;
    for (const char character : text_) {
        const std::string name = params_.prefix + character + ".png";
        const SpriteFramePtr frame = spriteFrames().find(name);
        if (!frame) continue;
        Ref<Sprite> sprite = params_.spritePool ? params_.spritePool->requireSprite() : create<Sprite>();
        sprite->setFrame(frame);
        sprite->setPosition(width, 0);
        sprites_.push_back(&addChild(std::move(sprite)));
        // The space also follows the last character: two sprites 10 wide with a space of 2 stand
        // at 0 and 12 and give a width of 24.
        width += sprites_.back()->size().width + params_.space;
        height = std::max(height, sprites_.back()->size().height);
    }
    setSize({width, height});
}

}  // namespace reef::legacy
