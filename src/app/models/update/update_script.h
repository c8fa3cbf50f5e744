#pragma once

namespace reef {

/// The first thing that the code of a new version does, in an application built afresh from the installed files: it
/// applies what the installed manifest asks for, and shows the login view.
void runUpdateScript();

}  // namespace reef
