#pragma once

namespace reef {

/// Makes the engine log every error that no caller caught, with its call trace. With `showOnScreen` the error is also
/// laid over the running scene, unless an earlier one is still shown there.
void installErrorHook(bool showOnScreen);

/// For the developers' tools: every error that no caller caught goes to the console between two lines of dashes, with
/// its call trace, and never over the scene.
void installConsoleErrorHook();

}  // namespace reef
