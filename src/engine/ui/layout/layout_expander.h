#pragma once

#include "engine/ui/layout/style_set.h"

namespace reef {

/// Works styles, includes, repeats, parameters and shorthands into a layout, so that each element of the result stands
/// for one node and says all about it.
LayoutSourcePtr expandLayout(const LayoutSource& root, const StyleSet& sharedStyles);

}  // namespace reef
