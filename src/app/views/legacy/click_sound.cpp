/*
 * Plays a sound after a completed tap through a hook that is static on Widget. Sounds set by hand
 * and sounds found in the table go into one map keyed by weak handles, so a widget's match is
 * looked up once and then reused. A widget that neither source covers falls back on its type and
 * name.
 */
#include "app/views/legacy/click_sound.h"

#include <typeinfo>

#include "app/utils/res_path.h"
#include "app/utils/table.h"
#include "app/views/view_manager.h"
#include "engine/audio/audio.h"
#include "engine/base/error.h"
#include "engine/ui/button.h"
#include "utils/json.h"

namespace reef::legacy {

ClickSoundRow ClickSoundRow::fromJson(const Json& row) {
    ClickSoundRow read{.view = row["view"].asString(), .name = row["name"].asString()};
    if (row.has("sound") && !row["sound"].asString().empty()) read.sound = row["sound"].asString();
    return read;
}

ClickSounds::ClickSounds() {
    Widget::setTapHook([this](Widget& widget) { tapped(widget); });
}

ClickSounds::~ClickSounds() {
    Widget::setTapHook({});
}

void ClickSounds::setClickSound(Widget& widget, std::string_view sound) {
    chosen_[widget.weak_from_this()] = sound.empty() ? std::string() : resPath.getSound(sound);
}

void ClickSounds::tapped(Widget& widget) {
    // Entries of destroyed widgets go first, so the map does not grow with widgets that come and
    // go.
    std::erase_if(chosen_, [](const auto& entry) { return entry.first.expired(); });
    auto chosen = chosen_.find(widget.weak_from_this());
    if (chosen == chosen_.end() && !widget.name().empty()) {
        const std::string_view view = ViewManager::getViewNameByChild(widget);
        for (const ClickSoundRow& row : _CONFIG<ClickSoundRow>()) {
            // A row with an empty name matches every named widget of its view, since each string
            // starts with the empty one.
            if (row.view != view || !widget.name().starts_with(row.name)) continue;
            chosen = chosen_.emplace(widget.weak_from_this(), row.sound ? resPath.getSound(*row.sound) : "").first;
            break;
        }
    }
    if (chosen != chosen_.end()) {
        if (!chosen->second.empty()) audio().playEffect(chosen->second);
        return;
    }
    // The exact type is compared, so a class derived from Button gets no default sound.
    if (typeid(widget) != typeid(Button)) return;
    const bool closes = widget.name() == "btnClose" || widget.name() == "btnBack";
    audio().playEffect(resPath.getSound(closes ? CLOSE : CLICK));
}

}  // namespace reef::legacy
