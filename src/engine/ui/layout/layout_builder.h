#pragma once

#include "engine/scene/node.h"
#include "engine/ui/layout/layout_source.h"

namespace reef {

/// The node of an expanded element, with everything in it. Having no parent, it takes its shares of the screen.
Ref<Node> buildLayoutNode(const LayoutSourcePtr& source);

}  // namespace reef
