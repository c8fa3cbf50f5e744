#pragma once

#include "engine/actions/action.h"

namespace reef {

class LayoutElement;

/// The action that an `<animate>` element describes.
Action timelineOf(const LayoutElement& element);

}  // namespace reef
