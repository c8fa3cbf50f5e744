#pragma once

namespace reef {

/// Makes the engine log every error that no caller caught, with its call trace. With `showOnScreen` the error is also
/// laid over the running scene, unless an earlier one is still shown there.
void installErrorHook(bool showOnScreen);

}  // namespace reef
