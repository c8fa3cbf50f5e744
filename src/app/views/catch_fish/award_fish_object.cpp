/*
 * Draws a prize as a picture over an endlessly turning disc, both chosen with the help of the
 * prize's catalogue row. resetFish has to find that row before the icon can be asked for or the
 * movement started, since both read it without a test.
 */
#include "app/views/catch_fish/award_fish_object.h"

#include "app/models/catalogues.h"
#include "app/utils/table.h"
#include "app/views/catch_fish/battle/effects.h"
#include "engine/actions/actions.h"
#include "engine/base/error.h"

namespace reef {
namespace {

constexpr float DISC_TURN_SECONDS = 5;

}  // namespace

void AwardFishObject::resetFish(const FishParams& params) {
    FishObject::resetFish(params);
    const int prizeId = params.children.empty() ? 0 : params.children.front();
    prizeConfig_ = _CONFIG<PrizeRow>().find(prizeId);
    // An empty child list is looked up as prize 0. FishTable catches the error and leaves this one
    // fish out.
    if (prizeConfig_ == nullptr) fail("fish[{}]:the prize [{}] is invalid", params.fishType, prizeId);
}

const std::string& AwardFishObject::getDropIcon() const {
    return prizeConfig_->iconBig;
}

void AwardFishObject::playMoveAction() {
    fishBg_ = &add<Sprite>(iconFile("boss"));
    useSheetProgram(*fishBg_);
    fishBg_->runAction(act::repeatForever(act::rotateBy(DISC_TURN_SECONDS, 360)));
    fish_ = &add<Sprite>(iconFile(prizeConfig_->icon));
    fadeIn();
}

void AwardFishObject::setColor(Color color) {
    FishObject::setColor(color);
    // A colour may come before playMoveAction has made the pictures. fish_ is set last, so once it
    // is there the disc is too.
    if (fish_ == nullptr) return;
    fishBg_->setColor(color);
    fish_->setColor(color);
}

void AwardFishObject::playDie() {
    beginDying();
    fadeAway(DEATH_SECONDS);
}

}  // namespace reef
