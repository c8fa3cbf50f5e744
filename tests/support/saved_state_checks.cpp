#include "server/saved_state.h"

namespace {

/// In every test, each commit looks for a change to a kept map that its map did not note.
[[maybe_unused]] const bool checked = (reef::server::SavedState::checksEveryChange = true);

}  // namespace
