/*
 * Shares ownership of the icons, keeps them in order of id, and finds them by name with a plain
 * search from the front.
 */
#include "app/views/catch_fish/icons/icon_set.h"

#include <algorithm>

#include "app/models/activity/activity_const.h"
#include "app/my_app.h"

namespace reef {

MainIcon& IconSet::build(const IconRow& row) {
    MainIcon& icon = add(create<MainIcon>(row, ActivityConst::DisplayRuType::FISH_MUNE));
    // The icon applies its own isCanShow on top of this, so true here may still leave it hidden.
    icon.setVisible(app->cdnStatus || !row.isHideByAppstore);
    return icon;
}

MainIcon& IconSet::add(Ref<MainIcon> icon) {
    // The upper bound puts an icon after those of the same id, so equals keep the order in which
    // they came.
    const auto place = std::ranges::upper_bound(icons_, icon->conf().id, {}, [](auto& it) { return it->conf().id; });
    return **icons_.insert(place, std::move(icon));
}

MainIcon* IconSet::find(std::string_view name) const {
    const auto found = std::ranges::find_if(icons_, [name](auto& icon) { return icon->conf().name == name; });
    return found != icons_.end() ? found->get() : nullptr;
}

void IconSet::setVisible(std::string_view name, bool visible) const {
    if (MainIcon* icon = find(name)) icon->setVisible(visible);
}

void IconSet::showEffect(std::string_view name, bool shown) const {
    if (MainIcon* icon = find(name)) icon->showEffect(shown);
}

const std::vector<MainIcon*>& IconSet::visibleIn(int group) {
    // A map leaves its elements in place, so filling one group's list does not disturb another's
    // handed out earlier.
    std::vector<MainIcon*>& visible = visible_[group];
    visible.clear();
    for (const auto& icon : icons_) {
        if (icon->conf().group == group && icon->isVisible()) visible.push_back(icon.get());
    }
    return visible;
}

}  // namespace reef
