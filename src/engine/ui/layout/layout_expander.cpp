/*
 * Flattens a parsed layout into a tree with no styles, includes, repeats or parameters left to
 * resolve. The work is recursive: apply lays an element's styles over the target, then its own
 * attributes, and hands its children to addChild, which repeats them and calls expand, which comes
 * back to apply. An include goes through expandFile first, and the including element is then
 * applied on top of the file's root. The context passed down carries the file's own styles, the
 * parameters in reach and the depth, while one element count spans the whole run.
 */
#include "engine/ui/layout/layout_expander.h"

#include <algorithm>
#include <array>

#include "engine/base/error.h"
#include "engine/base/strings.h"
#include "engine/system/files.h"

namespace reef {
namespace {

using Attributes = LayoutSource::Attributes;
using Parameters = std::map<std::string, std::string, std::less<>>;

// Nested elements, styles and includes count together, from the root at 0. A style that extends
// itself climbs past this and ends as an error, not as endless recursion.
constexpr int MAX_DEPTH = 64;
// Needed beside the depth limit because repeats multiply: a "for" of 1..200 inside another of
// 1..200 asks for 40000 elements at a depth of only two.
constexpr int MAX_ELEMENTS = 10000;

/// These steer the expansion and are not passed on.
constexpr std::array<std::string_view, 5> DIRECTIVES{"style", "extends", "with", "for", "sheets"};

/// Stands for several attributes; fewer values than that repeat.
struct Shorthand {
    std::string_view name;
    std::array<std::string_view, 4> parts;
    std::size_t count;
};

constexpr std::array<Shorthand, 3> SHORTHANDS{
    {{"size", {"width", "height"}, 2}, {"at", {"x", "y"}, 2}, {"inset", {"left", "top", "right", "bottom"}, 4}}};

struct AxisNames {
    const char *position, *center, *low, *high, *extent;
};

constexpr std::array<AxisNames, 2> AXES{
    {{"x", "centerX", "left", "right", "width"}, {"y", "centerY", "bottom", "top", "height"}}};

// Values are put in as they are and not searched again, so a brace inside a parameter's value
// stays literal. With i=3, "icon{i}.png" becomes "icon3.png". A brace that is never closed fails
// like an unknown name.
std::string substitute(std::string_view text, const Parameters& parameters, const std::string& where) {
    std::string result;
    for (std::size_t open; (open = text.find('{')) != std::string_view::npos;) {
        const std::size_t close = text.find('}', open);
        const std::string_view name = text.substr(open + 1, close - open - 1);
        const auto found = parameters.find(name);
        if (close == std::string_view::npos || found == parameters.end()) fail("{}: no parameter \"{}\"", where, name);
        result.append(text.substr(0, open)).append(found->second);
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

/// Those of `with="a=1; b=two"`.
Parameters parametersOf(const LayoutSource& source, const Parameters& outer) {
    Parameters own;
    for (const std::string_view setting : split(source.value("with"), ';')) {
        if (trim(setting).empty()) continue;
        const std::size_t equals = setting.find('=');
        if (equals == std::string_view::npos) fail("{}: \"with\" takes name=value; name=value", source.where);
        // Values see the outer parameters but not their neighbours in the same list, and the first
        // of two equal names stays.
        own.emplace(trim(setting.substr(0, equals)), substitute(trim(setting.substr(equals + 1)), outer, source.where));
    }
    return own;
}

Attributes attributesOf(const LayoutSource& source, const Parameters& parameters) {
    const bool isStyle = source.tag == "style";
    Attributes attributes;
    for (const auto& [name, attribute] : source.attributes) {
        const bool namesSource = isStyle ? name == "name" : source.tag == "include" && name == "file";
        if (namesSource || std::ranges::count(DIRECTIVES, name) > 0) continue;
        attributes[name] = {substitute(attribute.value, parameters, source.where), source.where, isStyle};
    }
    for (const Shorthand& shorthand : SHORTHANDS) {
        // Extracting removes the shorthand but keeps its value alive, which the views in words
        // point into.
        const auto entry = attributes.extract(std::string(shorthand.name));
        if (!entry) continue;
        const auto words = wordsOf(entry.mapped().value);
        if (words.empty() || shorthand.count % words.size() != 0) {
            fail("{}: \"{}\" has the wrong number of values", source.where, shorthand.name);
        }
        for (std::size_t i = 0; i < shorthand.count; ++i) {
            // An attribute that is already there stays, so a width written beside size wins. For
            // inset="10 20" the words alternate: left 10, top 20, right 10, bottom 20.
            attributes.insert(
                {std::string(shorthand.parts[i]), {std::string(words[i % words.size()]), source.where, isStyle}});
        }
    }
    return attributes;
}

/// A position replaces the whole of an inherited one on its axis, since a mixture would mean something else.
void overlay(Attributes& base, const Attributes& over) {
    for (const AxisNames& axis : AXES) {
        const std::array rules{axis.position, axis.center, axis.low, axis.high};
        if (std::ranges::any_of(rules, [&](const char* name) { return over.contains(name); })) {
            for (const char* name : rules) base.erase(name);
        }
        // Both ends already fix the extent, so an inherited width or height goes; one given
        // together with them is still copied below.
        if (over.contains(axis.low) && over.contains(axis.high)) base.erase(axis.extent);
    }
    // A caption prefers key to text, so an inherited key would hide the new text.
    if (over.contains("text")) base.erase("key");
    for (const auto& [name, attribute] : over) base[name] = attribute;
}

struct Repeat {
    std::string name;
    int first = 0;
    int last = 0;
};

/// That of `for="i=1..5"`; one round without it.
Repeat repeatOf(const LayoutSource& source, const Parameters& parameters) {
    const std::string text = substitute(source.value("for"), parameters, source.where);
    // The default has no name and runs from 0 to 0, which makes the single round.
    if (text.empty()) return {};
    const std::size_t equals = text.find('=');
    const std::size_t dots = text.find("..", equals);
    if (dots != std::string::npos) {
        // Reading a short bounds the rounds and keeps the int counter in addChild from
        // overflowing. A last below first gives no round at all.
        const auto first = parseNumber<short>(text.substr(equals + 1, dots - equals - 1));
        const auto last = parseNumber<short>(text.substr(dots + 2));
        if (first && last) return {std::string(trim(text.substr(0, equals))), *first, *last};
    }
    fail("{}: \"for\" takes name=first..last", source.where);
}

class Expander {
public:
    explicit Expander(const StyleSet& shared) : shared_(shared) {}

    LayoutSource expandFile(const LayoutSource& root, const Parameters& parameters, int depth) {
        if (root.tag != "layout") fail("{}: the root must be <layout>", root.where);
        // These styles are visible in this file alone: an included file gets the parameters of the
        // one that includes it, but not its styles.
        StyleSet local;
        local.addFrom(root);
        LayoutSource expanded{.tag = root.tag, .where = root.where};
        apply(expanded, root, {local, withDefaults(parameters, root), depth});
        return expanded;
    }

private:
    struct Context {
        const StyleSet& local;
        Parameters parameters;
        int depth;
    };

    // Names already present stay, so "with" on a layout root or a style only supplies defaults. In
    // expand it is the other way round: an element's own "with" beats what comes from outside.
    static Parameters withDefaults(Parameters parameters, const LayoutSource& source) {
        parameters.merge(parametersOf(source, parameters));
        return parameters;
    }

    LayoutSource expand(const LayoutSource& source, const Context& outer) {
        if (++elements_ > MAX_ELEMENTS) fail("{}: the layout has too many elements", source.where);
        Context context{outer.local, parametersOf(source, outer.parameters), outer.depth + 1};
        context.parameters.insert(outer.parameters.begin(), outer.parameters.end());
        LayoutSource expanded =
            source.tag == "include" ? include(source, context) : LayoutSource{.tag = source.tag, .where = source.where};
        apply(expanded, source, context);
        return expanded;
    }

    // The result keeps the tag "layout". Attributes on the include then override those of the
    // file's root, and its children come after the file's.
    LayoutSource include(const LayoutSource& source, const Context& context) {
        const std::string file = substitute(source.value("file"), context.parameters, source.where);
        const auto xml = files().read(file);
        if (!xml) fail("{}: there is no layout file \"{}\"", source.where, file);
        return expandFile(*parseLayoutSource(*xml, file), context.parameters, context.depth);
    }

    /// Adds what an element or a style says to `target`: first its own styles, then its attributes and children.
    void apply(LayoutSource& target, const LayoutSource& source, const Context& context) {
        if (context.depth > MAX_DEPTH) fail("{}: a style or an include contains itself", source.where);
        const std::string styles =
            substitute(source.value(source.tag == "style" ? "extends" : "style"), context.parameters, source.where);
        // Later styles overwrite earlier ones, and the element's own attributes, laid on below,
        // overwrite them all.
        for (const std::string_view name : wordsOf(styles)) applyStyle(target, name, source.where, context);

        overlay(target.attributes, attributesOf(source, context.parameters));
        for (const std::string_view sheet : wordsOf(source.value("sheets"))) target.sheets.emplace_back(sheet);
        for (const auto& child : source.children) {
            // Styles directly under a layout are definitions that addFrom has gathered, not nodes.
            if (child->tag != "style" || source.tag != "layout") addChild(target, *child, context);
        }
    }

    void applyStyle(LayoutSource& target, std::string_view name, const std::string& where, const Context& context) {
        // The local set goes first, so a file can redefine a shared style, even one that another
        // shared style extends.
        const StyleSet::Style* style = context.local.find(name);
        if (style == nullptr) style = shared_.find(name);
        if (style == nullptr) fail("{}: there is no style \"{}\"", where, name);
        target.sheets.insert(target.sheets.end(), style->sheets.begin(), style->sheets.end());
        apply(target, *style->source,
              {context.local, withDefaults(context.parameters, *style->source), context.depth + 1});
    }

    // The context is a copy, so the counter does not leak to the next sibling. It is set before
    // expand, so the child's "with" can use it, whereas "for" itself sees only the parent's
    // parameters.
    void addChild(LayoutSource& target, const LayoutSource& child, Context context) {
        const Repeat repeat = repeatOf(child, context.parameters);
        for (int i = repeat.first; i <= repeat.last; ++i) {
            if (!repeat.name.empty()) context.parameters[repeat.name] = std::to_string(i);
            target.children.push_back(std::make_shared<const LayoutSource>(expand(child, context)));
        }
    }

    const StyleSet& shared_;
    int elements_ = 0;
};

}  // namespace

LayoutSourcePtr expandLayout(const LayoutSource& root, const StyleSet& sharedStyles) {
    return std::make_shared<const LayoutSource>(Expander(sharedStyles).expandFile(root, {}, 0));
}

}  // namespace reef
