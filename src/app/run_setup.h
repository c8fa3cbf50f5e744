#pragma once

namespace reef {

/// Binds the back key, loads the sensitive-word list and applies the stored volumes, for the rest of the run. The
/// login scene does this, and so does a run that starts after an update and never sees that scene.
void setUpRun();

}  // namespace reef
