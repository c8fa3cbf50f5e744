#pragma once

#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/text/text_style.h"
#include "engine/ui/placement.h"
#include "engine/ui/skin.h"

namespace reef {

struct LayoutSource;

/// An element of a layout as the factory of its tag reads it, styles included. A value of the wrong form is an error
/// that names file and line, and so is an attribute that nobody has asked for once the node is built.
class LayoutElement {
public:
    explicit LayoutElement(const LayoutSource& source) : source_(source) {}

    const LayoutSource& source() const { return source_; }
    bool has(std::string_view name) const { return find(name) != nullptr; }

    std::string text(std::string_view name, std::string_view fallback = {}) const;
    std::string requiredText(std::string_view name) const;
    bool flag(std::string_view name, bool fallback = false) const;
    float number(std::string_view name, float fallback = 0) const;
    int integer(std::string_view name, int fallback = 0) const;
    std::vector<float> numbers(std::string_view name) const;
    /// Two numbers, or one for both.
    Vec2 pair(std::string_view name, Vec2 fallback = {}) const;
    /// "12", "50%" or "100%-12".
    std::optional<Length> length(std::string_view name) const;
    Color color(std::string_view name, Color fallback = {}) const;
    std::vector<Color> colors(std::string_view name) const;

    template <class T>
    T choice(std::string_view name, std::initializer_list<std::pair<std::string_view, T>> options, T fallback) const {
        const std::string* value = find(name);
        if (value == nullptr) return fallback;
        for (const auto& [word, meaning] : options) {
            if (word == *value) return meaning;
        }
        reject(name, "is none of the words that it may be");
    }

    /// The translation of the first attribute, else the second as it stands.
    std::string caption(std::string_view keyName = "key", std::string_view textName = "text") const;
    /// From font, fontSize, color, bold, outline, shadow and glow.
    TextStyle textStyle() const;
    /// From align.
    HAlign alignment(HAlign fallback) const;
    /// From align, valign, wrap, fit and lineSpacing; without a size.
    TextBox textBox() const;
    /// The picture of the first attribute, cut as the second says.
    Skin skin(std::string_view imageName = "image", std::string_view sliceName = "slice") const;

    [[noreturn]] void reject(std::string_view name, std::string_view problem) const;
    void rejectUnread() const;

private:
    const std::string* find(std::string_view name) const;
    float toNumber(std::string_view name, std::string_view word) const;
    Color toColor(std::string_view name, std::string_view word) const;
    /// A colour and the numbers after it; nothing when the attribute is absent or "none".
    std::optional<std::pair<Color, std::vector<float>>> effect(std::string_view name) const;

    const LayoutSource& source_;
    mutable std::set<std::string, std::less<>> read_;
};

}  // namespace reef
