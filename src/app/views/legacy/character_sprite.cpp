/*
 * Shows a character as a set of facing skeletons, at most one of them visible, with its name,
 * shadow and effects as further children. reloadAnim fills the facings from a config row, play
 * chooses one by angle and starts the action on it, and the listeners check the pass count, stop
 * the action and call the hooks that a subclass may override. Effects are kept by id and are taken
 * out through a wrapped callback once they finish. row_ is null until onCreate loads it, so the
 * getters that read the row cannot be used earlier.
 */
#include "app/views/legacy/character_sprite.h"

#include <numbers>

#include "app/utils/res_path.h"
#include "app/utils/table.h"
#include "engine/audio/audio.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "utils/json.h"

namespace reef::legacy {
namespace {

constexpr int DEFAULT_RES_DIRS[] = {1, 2, 3};
constexpr float NAME_SIZE = 20;

std::string facingOf(direction::Direction dir) {
    return dir == direction::SOUTH ? "1" : dir == direction::NORTH ? "2" : "3";
}

// These two are never ended by the pass count, and they reach none of the completion, end or
// action event hooks.
bool isLoopAction(const std::string& name) {
    return name == Action::STAND || name == Action::MOVE;
}

}  // namespace

SpriteRow SpriteRow::fromJson(const Json& row) {
    SpriteRow read{.id = row["id"].asInt(),
                   .animId = row["animId"].asString(),
                   .scale = row["scale"].asFloat(1),
                   .height = row["height"].asFloat()};
    const Json& speed = row["speed"];
    for (const std::string& action : speed.names()) read.speed[action] = speed[action].asFloat(1);
    for (const Json& dir : row["dirs"]) read.dirs.push_back(dir.asInt());
    return read;
}

Sprite::Sprite(int spriteId) : spriteId_(spriteId) {
    setCascadeOpacity(true);
}

void Sprite::onCreate() {
    reloadAnim(spriteId_, true);
    animScale_ = row_->scale;
    const TextStyle style{.font = "ui/ccyt.ttf",
                          .size = NAME_SIZE,
                          .color = {250, 210, 22, 255},
                          .outline = TextOutline{color::BLACK, 1},
                          .shadow = TextShadow{Color{0, 0, 0, 127}, {2, -3}, 2}};
    lblName_ = &addChild(create<Label>("", style), ANIM_Z);
    lblName_->setPosition(0, row_->height);
    // Called here and not in the constructor, where a subclass's override would not be reached.
    // The result may be null.
    shadow_ = createShadow();
    if (shadow_ != nullptr) shadow_->setAnchor(anchor::CENTER);
}

Node* Sprite::createShadow() {
    return &addChild(create<reef::Sprite>("common/shadow.png"), SHADOW_Z);
}

void Sprite::reloadAnim(int spriteId, bool noPlayAnim) {
    row_ = _CONFIG<SpriteRow>().find(spriteId);
    if (row_ == nullptr) fail("invalid sprite config id [{}]", spriteId);
    spriteId_ = spriteId;
    for (auto& [digit, facing] : anims_) facing->removeFromParent();
    anims_.clear();
    // Cleared so that play does not call stop for a facing that was just removed, which would also
    // lose the action to be played again.
    anim_ = nullptr;
    const std::vector<int> dirs =
        row_->dirs.empty() ? std::vector<int>(std::begin(DEFAULT_RES_DIRS), std::end(DEFAULT_RES_DIRS)) : row_->dirs;
    for (const int dir : dirs) {
        const std::string name = row_->animId + "_" + std::to_string(dir);
        auto& facing = addChild(create<AnimationSp>(AnimationSpParams{.skel = resPath.getAction(name + ".skel"),
                                                                      .atlas = resPath.getAction(name + ".atlas")}),
                                ANIM_Z);
        facing.setVisible(false);
        listenTo(facing);
        anims_[std::to_string(dir)] = &facing;
    }
    // Without an action there is nothing to play again.
    if (!noPlayAnim && animName_) play(*animName_, angle_, times_, true);
}

void Sprite::listenTo(AnimationSp& facing) {
    facing.addEventListener(AnimationSp::ANIMATION_COMPLETE, [this](const AnimEvent& event) {
        const std::string name = event.animation.value_or("");
        // For an attack with times 2, the first pass calls only handleCompleteWithOutTimes and the
        // second calls onActionComplete as well. The name comes from the event, since stop empties
        // animName_.
        if (times_ > 0 && times_ <= event.loopCount && !isLoopAction(name)) {
            if (!event.hasNew) stop();
            onActionComplete(name);
        }
        if (!isLoopAction(name) && name != Action::DIE) handleCompleteWithOutTimes(name);
    });
    facing.addEventListener(AnimationSp::ANIMATION_END, [this](const AnimEvent& event) {
        const std::string name = event.animation.value_or("");
        if (!isLoopAction(name)) onActionEnd(name);
    });
    facing.addEventListener(AnimationSp::ANIMATION_EVENT, [this](const AnimEvent& event) {
        if (!event.eventData) return;
        if (event.eventData->name == EVENT_SOUND) {
            const int sound = animName_ ? getActionSound(*animName_) : 0;
            if (sound > 0) sound_ = audio().playEffect(resPath.getSound(std::to_string(sound)));
            return;
        }
        if (animName_ && !isLoopAction(*animName_)) {
            onPlayAction(*animName_, event.eventData->name, event.eventData->stringValue);
        }
    });
}

AnimationSp* Sprite::facingFor(direction::Direction dir) const {
    const auto found = anims_.find(facingOf(dir));
    if (found != anims_.end()) return found->second;
    // A row that lists only facing 1 shows it for every direction. Null means that no facing is
    // loaded, as after onExit.
    return anims_.empty() ? nullptr : anims_.begin()->second;
}

void Sprite::setName(std::optional<std::string> name) {
    if (!name) return lblName_->setVisible(false);
    lblName_->setText(*name);
}

void Sprite::setTimeScale(float scale) {
    if (anim_ == nullptr) return;
    float factor = 1;
    if (animName_) {
        const auto speed = row_->speed.find(*animName_);
        if (speed != row_->speed.end()) factor = speed->second;
    }
    // A row speed of 1.5 and a scale of 2 give 3. play calls this with 1, so a scale set by a
    // caller lasts only until the next action starts.
    anim_->setTimeScale(factor * scale);
}

void Sprite::play(const std::string& animName, double angle, int times, bool replay) {
    if (animName.empty()) fail("the sprite[{}] animation name is nill", row_->id);
    const direction::Direction dir = direction::getDir(angle);
    if (!replay && dir_ == dir && animName_ == animName) return;
    AnimationSp* facing = facingFor(dir);
    // Checked before anything is stopped, so an unknown action leaves the current one running.
    if (facing == nullptr || !facing->hasAnimation(animName)) {
        logInfo("invalid animation name [{}] in sprite [{}]", animName, row_->id);
        return;
    }
    if (anim_ != nullptr) {
        anim_->setVisible(false);
        stop();
    }
    times_ = times;
    // Every count but 1 loops, so that a count of two or more can finish.
    facing->setAnimation(0, animName, times_ != 1);
    facing->setVisible(true);
    animName_ = animName;
    dir_ = dir;
    angle_ = angle;
    anim_ = facing;
    setTimeScale(1);
    // East and west share facing 3, so the plain scale first undoes a mirroring left from the
    // west. A row that lists exactly one facing is not mirrored.
    facing->setScale(animScale_);
    if (row_->dirs.size() != 1 && dir == direction::WEST) facing->setScale(Vec2{-animScale_, animScale_});
}

bool Sprite::hasAction(const std::string& animName, std::optional<double> angle) const {
    const AnimationSp* facing = facingFor(direction::getDir(angle.value_or(angle_)));
    return facing != nullptr && facing->hasAnimation(animName);
}

void Sprite::turn(double angle) {
    const direction::Direction dir = direction::getDir(angle);
    // With no action running there is nothing to turn: the angle waits for the next one.
    if (dir == dir_ || !animName_) {
        angle_ = angle;
        return;
    }
    play(*animName_, angle, times_);
}

void Sprite::stop() {
    if (anim_ == nullptr) return;
    anim_->clearTracks();
    if (animName_ == Action::MOVE) anim_->setBonesToSetupPose();
    animName_.reset();
    // Without a direction, the next play of the same action is not taken for one already running.
    dir_.reset();
    if (sound_ != SoundHandle::NONE) audio().stopEffect(std::exchange(sound_, SoundHandle::NONE));
}

Effect* Sprite::addEffectById(int effectId, float x, std::optional<float> y, std::function<void()> callback) {
    if (effects_.contains(effectId)) return nullptr;
    auto effect = create<Effect>(EffectParams{.effectId = effectId});
    if (callback) effect->setCallback(std::move(callback));
    return &addEffect(std::move(effect), x, y);
}

Effect& Sprite::addEffect(Ref<Effect> made, float x, std::optional<float> y) {
    Effect& effect = *made;
    effects_[effect.getId()] = &effect;
    // The weak reference keeps the effect from owning itself through its callback. Once locked, it
    // keeps the effect alive through its own removal, and it yields nothing if the earlier
    // callback has already destroyed the effect.
    effect.setCallback([this, previous = effect.getCallback(), weak = std::weak_ptr<Node>(made)] {
        if (previous) previous();
        if (const auto still = weak.lock()) removeEffect(static_cast<Effect*>(still.get()));
    });
    int z = FRONT_EFFECT_Z;
    if (effect.getDirType() == Effect::ONE) {
        z = effect.getZOrderType() == 2 ? BACK_EFFECT_Z : FRONT_EFFECT_Z;
    } else {
        // An effect at an angle of 3π/2, towards the south, is drawn in front of the body, and one
        // at π/2 behind it.
        z = angle_ >= std::numbers::pi ? FRONT_EFFECT_Z : BACK_EFFECT_Z;
    }
    addChild(std::move(made), z);
    if (!y) {
        // For a row height of 150 and a posY of 10, TOP gives 160, MIDDLE gives (150 - 30) / 2 +
        // 10 = 70 and BOTTOM gives 10.
        switch (effect.getPosType()) {
            case TOP: y = getTop() + effect.getPosY(); break;
            case BOTTOM: y = effect.getPosY(); break;
            case MIDDLE: y = getHeight() / 2 + effect.getPosY(); break;
            default: y = 0; break;
        }
    }
    effect.play(angle_);
    // play may have mirrored the effect for the west, so it must run first; an x of 20 then
    // becomes -20.
    if (effect.scale().x < 0) x = -x;
    effect.setPosition(x, *y);
    return effect;
}

bool Sprite::removeEffectById(int effectId) {
    const auto found = effects_.find(effectId);
    return found != effects_.end() && removeEffect(found->second);
}

bool Sprite::removeEffect(Effect* effect) {
    if (effect == nullptr) return false;
    effect->stop();
    // The id is read before the node leaves its parent, since that may destroy it.
    effects_.erase(effect->getId());
    effect->removeFromParent();
    return true;
}

void Sprite::clearEffects() {
    for (auto& [id, effect] : effects_) {
        // An effect that someone else still holds can then no longer call back into this sprite.
        effect->setCallback({});
        effect->removeFromParent();
    }
    effects_.clear();
}

// Only the facings loaded now are coloured; reloadAnim does not carry the colour over to new ones.
void Sprite::setColor(Color color) {
    for (auto& [digit, facing] : anims_) facing->setColor(color);
}

void Sprite::setOpacity(std::uint8_t opacity) {
    for (auto& [digit, facing] : anims_) facing->setOpacity(opacity);
}

void Sprite::setFilter(std::string_view filterName, const std::vector<float>& param) {
    for (auto& [digit, facing] : anims_) facing->setFilter(filterName, param);
}

void Sprite::clearFilter() {
    for (auto& [digit, facing] : anims_) facing->clearFilter();
}

void Sprite::setPause(bool paused) {
    for (auto& [digit, facing] : anims_) paused ? facing->pauseUpdates() : facing->resumeUpdates();
}

void Sprite::onExit() {
    // The maps hold plain pointers to child nodes, so emptying them deletes nothing. With no
    // facings left, play cannot start an action after this.
    anims_.clear();
    anim_ = nullptr;
    effects_.clear();
    if (shadow_ != nullptr) std::exchange(shadow_, nullptr)->removeFromParent();
    Node::onExit();
}

}  // namespace reef::legacy
