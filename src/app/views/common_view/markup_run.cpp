/*
 * Turns one parsed markup element into the run that stands for it. MarkupRun::from chooses by tag
 * name: a font becomes styled text, a br a line break, and img and dynimg a picture node that is
 * built and scaled here. Numeric attributes are clamped on the way in, and picture names must pass
 * isGameImage before anything is loaded. What an element leaves out comes from the given style and
 * opacity or from a default.
 */
#include "app/views/common_view/markup_run.h"

#include <algorithm>

#include "app/utils/widget_factory.h"
#include "app/views/common_view/sprite_frame_animation.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/system/files.h"

namespace reef {
namespace {

using markup_parser::Element;

constexpr int DYN_IMG_ZORDER = 10;
constexpr int MAX_SPRITE_FRAME = 100;
/// Markup also comes from the server; no length in it is believed beyond this many points.
constexpr double MAX_LENGTH = 4096;

// The clamp works on the double, before the cast, so 1e300 becomes 4096 and not a value that a
// float cannot hold.
float bounded(double number) {
    return static_cast<float>(std::clamp(number, -MAX_LENGTH, MAX_LENGTH));
}

float numberOr(const Element& element, std::string_view attribute, float fallback) {
    return bounded(element.number(attribute).value_or(fallback));
}

// An unreadable field counts as 0 and does not void its neighbours: an offset of "3,x" becomes 3
// and 0.
float toNumber(std::string_view field) {
    return bounded(markup_parser::parseNumber(field).value_or(0));
}

// Clamped before the cast because the byte holds no more than 0 to 255: 300 becomes 255 and -5
// becomes 0.
std::uint8_t opacityOf(const Element& element, std::uint8_t fallback) {
    return static_cast<std::uint8_t>(std::clamp(numberOr(element, "opacity", fallback), 0.f, 255.f));
}

// The value is copied, so the run can outlive the element.
std::optional<markup_parser::Value> eventOf(const Element& element) {
    const markup_parser::Value* event = element.find("event");
    return event ? std::optional(*event) : std::nullopt;
}

/// The first character, the '#', is not looked at.
std::optional<Color> toRGB(std::string_view text) {
    // On an empty text substr(1) would throw.
    if (text.empty()) return std::nullopt;
    return Color::parse("#" + std::string(text.substr(1)));
}

// Starts from the inherited style and replaces what the element names in a readable form. A size
// of 0 or less keeps the inherited size.
TextStyle styleOf(const Element& element, TextStyle style) {
    if (const float size = numberOr(element, "size", 0); size > 0) style.size = size;
    // An alpha in the colour is dropped; how transparent a text is comes from the run's opacity
    // alone.
    if (const auto color = toRGB(element.text("color"))) style.color = color->withAlpha(Node::OPAQUE);
    if (const auto glow = toRGB(element.text("glow"))) style.glow = glow;
    // Fields after the second are passed over here, whereas a shadow needs exactly four.
    if (const auto parts = split(element.text("outline"), ','); parts.size() >= 2) {
        if (const auto color = toRGB(parts[0])) style.outline = TextOutline{*color, toNumber(parts[1])};
    }
    if (const auto parts = split(element.text("shadow"), ','); parts.size() == 4) {
        if (const auto color = toRGB(parts[0])) {
            style.shadow = TextShadow{*color, {toNumber(parts[1]), toNumber(parts[2])}, toNumber(parts[3])};
        }
    }
    return style;
}

bool isGameImage(std::string_view name) {
    // The path is checked first, so hasImage is not asked about a name that fails the check.
    return isSafeRelativePath(name) && hasImage(name);
}

MarkupRun pictureRun(const Element& element, Ref<Node> picture) {
    picture->setScale(numberOr(element, "scale", 1));
    return {
        .kind = MarkupRun::Kind::picture, .picture = std::move(picture), .opacity = opacityOf(element, Node::OPAQUE)};
}

/// One lookup finds frames and files alike, so `restype` has nothing to decide.
std::optional<MarkupRun> imageRun(const Element& element) {
    const std::string_view path = element.text("path");
    if (path.empty()) return std::nullopt;
    if (!isGameImage(path)) {
        logInfo("[HTMLLabel] <img> - create sprite failed");
        return std::nullopt;
    }
    MarkupRun run = pictureRun(element, WidgetFactory::image(path, {.touch = false}));
    run.picture->setRotation(numberOr(element, "rotate", 0));
    if (const auto parts = split(element.text("offset"), ','); parts.size() == 2) {
        run.offset = {toNumber(parts[0]), toNumber(parts[1])};
    }
    run.event = eventOf(element);
    return run;
}

// Collects frames numbered from 001 up to the first gap or MAX_SPRITE_FRAME. For "fx/coin" it
// looks for fx/coin_001.png, then fx/coin_002.png; if 003 is missing, a 004 is not used. One frame
// is enough for a run.
std::optional<MarkupRun> animatedImageRun(const Element& element) {
    const std::string_view path = element.text("path");
    if (path.empty()) return std::nullopt;
    std::vector<SpriteFramePtr> frames;
    for (int number = 1; number <= MAX_SPRITE_FRAME; ++number) {
        const std::string name = fmt::format("{}_{:03}.png", path, number);
        SpriteFramePtr frame = isGameImage(name) ? findImage(name) : nullptr;
        if (!frame) break;
        frames.push_back(std::move(frame));
    }
    if (frames.empty()) {
        logInfo("[HTMLLabel] <dynimg> - create sprite frame animaton failed");
        return std::nullopt;
    }
    const float delay = numberOr(element, "delay", SpriteFrameAnimation::DEFAULT_DELAY);
    MarkupRun run = pictureRun(element, create<SpriteFrameAnimation>(std::move(frames), delay));
    run.zOrder = DYN_IMG_ZORDER;
    return run;
}

}  // namespace

std::optional<MarkupRun> MarkupRun::from(const Element& element, const TextStyle& style, std::uint8_t opacity) {
    if (element.labelname == "font") {
        // A font element without content gives no run and no log line.
        if (!element.content) return std::nullopt;
        return MarkupRun{.text = decodeUtf8(unescapeMarkup(*element.content)),
                         .style = styleOf(element, style),
                         .opacity = opacityOf(element, opacity),
                         .event = eventOf(element)};
    }
    if (element.labelname == "br") return MarkupRun{.kind = Kind::lineBreak};
    if (element.labelname == "img") return imageRun(element);
    if (element.labelname == "dynimg") return animatedImageRun(element);
    logInfo("[HTMLLabel] <{}> parse failed!", element.labelname);
    return std::nullopt;
}

}  // namespace reef
