#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "app/views/catch_fish/main_icon.h"

namespace reef {

/// The icons of a bar or a menu, found by name and walked by group.
class IconSet {
public:
    /// Builds a row's icon for the battle or a menu, shown unless the row forbids it.
    MainIcon& build(const IconRow& row);
    MainIcon& add(Ref<MainIcon> icon);

    /// Null when there is none of that name.
    MainIcon* find(std::string_view name) const;
    /// Both do nothing then.
    void setVisible(std::string_view name, bool visible) const;
    void showEffect(std::string_view name, bool shown) const;

    /// By rising id.
    const std::vector<Ref<MainIcon>>& all() const { return icons_; }
    /// Good until that group is asked for again. The lists are kept because the battle asks every second.
    const std::vector<MainIcon*>& visibleIn(int group);

private:
    std::vector<Ref<MainIcon>> icons_;
    std::map<int, std::vector<MainIcon*>> visible_;
};

}  // namespace reef
