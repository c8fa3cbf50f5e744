#pragma once

namespace reef {

/// Asks for everything that the lobby and the battle read. Each reply is handled by its own controller.
void sendStartUpBatch(int roleId);

}  // namespace reef
