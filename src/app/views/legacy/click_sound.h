#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace reef {

class Json;
class Node;
class Widget;

namespace legacy {

/// A row of `click_sound_config`: the widgets of a view whose names begin with `name` play `sound`, or nothing when
/// the row has none. The table ships empty.
struct ClickSoundRow {
    static constexpr std::string_view TABLE = "click_sound_config";
    static ClickSoundRow fromJson(const Json& row);

    std::string view;
    std::string name;
    std::optional<std::string> sound;
};

/// While it exists, every widget plays a click sound after the handlers of each completed tap: the one chosen for it,
/// else the first row of `click_sound_config` that matches its view and name, else "close" for a button named
/// `btnClose` or `btnBack`, "ui_click" for any other button, and nothing for other widgets. One at a time.
class ClickSounds {
public:
    static constexpr std::string_view CLICK = "ui_click";
    static constexpr std::string_view CLOSE = "close";

    ClickSounds();
    ~ClickSounds();
    ClickSounds(const ClickSounds&) = delete;
    ClickSounds& operator=(const ClickSounds&) = delete;

    /// Chooses a widget's sound for good; an empty name silences it.
    void setClickSound(Widget& widget, std::string_view sound);

private:
    void tapped(Widget& widget);

    /// The file of each widget's chosen sound, empty for silence.
    std::map<std::weak_ptr<Node>, std::string, std::owner_less<>> chosen_;
};

}  // namespace legacy
}  // namespace reef
