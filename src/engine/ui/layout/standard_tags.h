#pragma once

namespace reef {

class LayoutLibrary;

/// Registers the tags of the engine's own nodes and widgets.
void registerStandardTags(LayoutLibrary& library);

}  // namespace reef
