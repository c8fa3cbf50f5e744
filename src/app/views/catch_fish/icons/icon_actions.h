#pragma once

#include <memory>

namespace reef {

class CatchFishCtrl;
class MainIcon;

/// Does what a tap on the icon of that name stands for. A name without an action is an error.
void runIconAction(MainIcon& icon, const std::shared_ptr<CatchFishCtrl>& room);

}  // namespace reef
