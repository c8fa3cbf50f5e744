#pragma once

#include <functional>

namespace reef {

class CheckBox;

/// Two check boxes that act as one choice of tab: a touched tab is selected, also when it was already, and the other is
/// not. `onChosen` hears the touched tab, 1 or 2, only when it is not the current one.
class TabPair {
public:
    TabPair(CheckBox& first, CheckBox& second, std::function<void(int)> onChosen);

    int current() const { return current_; }

private:
    void touch(int tab);

    CheckBox& first_;
    CheckBox& second_;
    std::function<void(int)> onChosen_;
    int current_ = 1;
};

}  // namespace reef
