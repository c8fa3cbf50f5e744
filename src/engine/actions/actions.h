#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/actions/action.h"
#include "engine/actions/easing.h"
#include "engine/base/geometry.h"

/// The kinds of action. Times are in seconds, angles in degrees clockwise, and each ends exactly on its target:
///
///     coin.runAction(act::sequence({act::moveTo(0.5f, purse, ease::sineIn()), act::call(pay), act::remove()}));
namespace reef::act {

Action moveTo(float seconds, Vec2 position, Easing easing = {});
/// Adds to whatever else moves the node meanwhile, as the jumps do.
Action moveBy(float seconds, Vec2 offset, Easing easing = {});
Action jumpTo(float seconds, Vec2 position, float height, int jumps = 1, Easing easing = {});
Action jumpBy(float seconds, Vec2 offset, float height, int jumps = 1, Easing easing = {});

Action scaleTo(float seconds, float factor, Easing easing = {});
Action scaleTo(float seconds, Vec2 factors, Easing easing = {});
Action scaleBy(float seconds, float factor, Easing easing = {});

/// Takes the shorter way round.
Action rotateTo(float seconds, float degrees, Easing easing = {});
Action rotateBy(float seconds, float degrees, Easing easing = {});

Action fadeTo(float seconds, std::uint8_t opacity, Easing easing = {});
Action fadeIn(float seconds);
Action fadeOut(float seconds);
/// Ends as visible as it began.
Action blink(float seconds, int times);

/// Calls `apply` in every frame with the progress from 0 to 1.
Action tween(float seconds, std::function<void(Node&, float)> apply, Easing easing = {});

Action show();
Action hide();
Action delay(float seconds);
Action call(std::function<void()> callback);
/// Removes the node from its parent, which ends all its actions.
Action remove();

Action sequence(std::vector<Action> steps);
/// Runs its parts side by side and ends with the longest.
Action spawn(std::vector<Action> parts);
Action repeat(Action action, int times);
Action repeatForever(Action action);

}  // namespace reef::act
