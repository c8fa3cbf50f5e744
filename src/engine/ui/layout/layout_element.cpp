#include "engine/ui/layout/layout_element.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/base/strings.h"
#include "engine/ui/layout/layout_library.h"
#include "engine/ui/layout/layout_source.h"

namespace reef {

const std::string* LayoutElement::find(std::string_view name) const {
    const auto found = source_.attributes.find(name);
    if (found == source_.attributes.end()) return nullptr;
    read_.emplace(name);
    return &found->second.value;
}

void LayoutElement::reject(std::string_view name, std::string_view problem) const {
    const auto found = source_.attributes.find(name);
    if (found == source_.attributes.end()) fail("{}: \"{}\" {}", source_.where, name, problem);
    fail("{}: {}=\"{}\" {}", found->second.where, name, found->second.value, problem);
}

void LayoutElement::rejectUnread() const {
    for (const auto& [name, attribute] : source_.attributes) {
        if (!attribute.fromStyle && !read_.contains(name)) reject(name, "means nothing on <" + source_.tag + ">");
    }
}

std::string LayoutElement::text(std::string_view name, std::string_view fallback) const {
    const std::string* value = find(name);
    return value != nullptr ? *value : std::string(fallback);
}

std::string LayoutElement::requiredText(std::string_view name) const {
    if (!has(name)) reject(name, "is missing");
    return text(name);
}

bool LayoutElement::flag(std::string_view name, bool fallback) const {
    return choice<bool>(name, {{"true", true}, {"false", false}}, fallback);
}

float LayoutElement::toNumber(std::string_view name, std::string_view word) const {
    if (word.starts_with('+')) word.remove_prefix(1);
    const auto value = parseNumber<float>(word);
    if (!value || !std::isfinite(*value)) reject(name, "is not a number");
    return *value;
}

float LayoutElement::number(std::string_view name, float fallback) const {
    const std::string* value = find(name);
    return value != nullptr ? toNumber(name, *value) : fallback;
}

int LayoutElement::integer(std::string_view name, int fallback) const {
    const auto value = has(name) ? parseNumber<int>(text(name)) : fallback;
    if (!value) reject(name, "is not a whole number");
    return *value;
}

std::vector<float> LayoutElement::numbers(std::string_view name) const {
    const std::string value = text(name);
    std::vector<float> values;
    for (const std::string_view word : wordsOf(value)) values.push_back(toNumber(name, word));
    return values;
}

Vec2 LayoutElement::pair(std::string_view name, Vec2 fallback) const {
    if (!has(name)) return fallback;
    const std::vector<float> values = numbers(name);
    if (values.empty() || values.size() > 2) reject(name, "takes one or two numbers");
    return {values.front(), values.back()};
}

std::optional<Length> LayoutElement::length(std::string_view name) const {
    if (!has(name)) return std::nullopt;
    const std::string value = replaceAll(text(name), " ", "");
    const std::size_t percent = value.find('%');
    if (percent == std::string::npos) return Length{toNumber(name, value)};
    Length length = Length::percent(toNumber(name, value.substr(0, percent)));
    if (percent + 1 < value.size()) length.points = toNumber(name, value.substr(percent + 1));
    return length;
}

Color LayoutElement::toColor(std::string_view name, std::string_view word) const {
    const auto value = Color::parse(word);
    if (!value) reject(name, "is not a colour of the form #rrggbb or #rrggbbaa");
    return *value;
}

Color LayoutElement::color(std::string_view name, Color fallback) const {
    return has(name) ? toColor(name, text(name)) : fallback;
}

std::vector<Color> LayoutElement::colors(std::string_view name) const {
    const std::string value = text(name);
    std::vector<Color> values;
    for (const std::string_view word : wordsOf(value)) values.push_back(toColor(name, word));
    return values;
}

std::optional<std::pair<Color, std::vector<float>>> LayoutElement::effect(std::string_view name) const {
    const std::string value = text(name);
    const auto words = wordsOf(value);
    if (words.empty() || value == "none") return std::nullopt;
    std::vector<float> values;
    for (std::size_t i = 1; i < words.size(); ++i) values.push_back(toNumber(name, words[i]));
    return std::pair(toColor(name, words[0]), values);
}

std::string LayoutElement::caption(std::string_view keyName, std::string_view textName) const {
    const std::string key = text(keyName);
    const std::string literal = replaceAll(text(textName), "\\n", "\n");
    return key.empty() ? literal : layouts().translate(key);
}

TextStyle LayoutElement::textStyle() const {
    TextStyle style{.font = text("font", STANDARD_FONT),
                    .size = number("fontSize", STANDARD_FONT_SIZE),
                    .color = color("color"),
                    .bold = flag("bold")};
    if (const auto outline = effect("outline")) {
        style.outline = TextOutline{outline->first};
        if (!outline->second.empty()) style.outline->width = outline->second[0];
    }
    if (const auto shadow = effect("shadow")) {
        const std::vector<float>& values = shadow->second;
        style.shadow = TextShadow{shadow->first};
        if (values.size() >= 2) style.shadow->offset = {values[0], values[1]};
        if (values.size() >= 3) style.shadow->blur = values[2];
    }
    if (const auto glow = effect("glow")) style.glow = glow->first;
    return style;
}

HAlign LayoutElement::alignment(HAlign fallback) const {
    return choice<HAlign>("align", {{"left", HAlign::left}, {"center", HAlign::center}, {"right", HAlign::right}},
                          fallback);
}

TextBox LayoutElement::textBox() const {
    const HAlign byEdge = has("left") ? HAlign::left : has("right") ? HAlign::right : HAlign::center;
    const bool fit = flag("fit");
    const bool hasHeight = has("height") || (has("top") && has("bottom"));
    return {
        .hAlign = alignment(byEdge),
        .vAlign = choice<VAlign>(
            "valign", {{"top", VAlign::top}, {"center", VAlign::center}, {"bottom", VAlign::bottom}}, VAlign::center),
        // With no height to keep to, a wrapped text would always fit.
        .wrap = flag("wrap", !fit || hasHeight),
        .shrinkToFit = fit,
        .lineSpacing = number("lineSpacing")};
}

Skin LayoutElement::skin(std::string_view imageName, std::string_view sliceName) const {
    const std::string image = text(imageName);
    const std::string slice = text(sliceName, "false");
    if (slice == "false") return Skin(image);
    if (slice == "true") return Skin(image, Rect{});
    const std::vector<float> values = numbers(sliceName);
    if (values.size() != 4) reject(sliceName, "takes true, false, or the centre's x, y, width and height");
    return Skin(image, Rect{values[0], values[1], values[2], values[3]});
}

}  // namespace reef
