/*
 * Writes an element tree out as SVG text while it fills in parameters, repeats elements and pulls
 * in what they refer to. content() sends each child through repeated() and single(), and single()
 * comes back to content() for what is inside. attribute() hands references to define(), which
 * expands the target along the same path and collects it. One Expander keeps its ids and
 * definitions across calls, so definitions() is complete only after the last content() or
 * attribute().
 */
#include "asset_builder/art/expander.h"

#include <cmath>
#include <set>

#include "asset_builder/art/expression.h"
#include "asset_builder/words.h"

namespace reef::assets {

namespace {

constexpr int DEEPEST_REFERENCE = 40;
const std::set<std::string_view> OUR_ATTRIBUTES = {"id", "with", "defaults", "if", "for"};

/// Elements that draw nothing where they stand. They are expanded when something refers to them.
const std::set<std::string_view> PASSED_OVER = {"variant", "defs",   "linearGradient", "radialGradient", "clipPath",
                                                "mask",    "filter", "pattern",        "symbol"};

}  // namespace

// Both ends are expressions and both are included: with n set to 3, "i=1..n*2" visits 1 to 6. The
// first number is rounded but the last is not, so "i=0..2.5" visits 0, 1 and 2. A last number
// below the first visits nothing.
void forEachInRange(std::string_view range, const Scope& scope, const ScopeVisitor& visit) {
    if (range.empty()) return visit(scope);
    const std::string text = scope.substitute(range);
    const std::size_t equals = text.find('='), dots = text.find("..");
    if (equals == text.npos || dots == text.npos || dots < equals) fail("\"{}\" is not NAME=FIRST..LAST", text);
    const double first = evaluate(text.substr(equals + 1, dots - equals - 1), scope).number();
    const double last = evaluate(text.substr(dots + 2), scope).number();
    for (long number = std::lround(first); static_cast<double>(number) <= last; ++number) {
        Scope round = scope.inner();
        round.set(text.substr(0, text.find_first_of(" =")), static_cast<double>(number));
        visit(round);
    }
}

Scope scopeOf(pugi::xml_node element, const Scope& outer) {
    Scope scope = outer.inner();
    scope.assign(element.attribute("defaults").value(), true);
    scope.assign(element.attribute("with").value(), false);
    return scope;
}

bool isWanted(pugi::xml_node element, const Scope& scope) {
    const auto condition = element.attribute("if");
    return !condition || evaluate(scope.substitute(condition.value()), scope).isTrue();
}

std::string escaped(std::string_view text) {
    std::string result;
    for (const char c : text) {
        if (c == '<' || c == '>' || c == '&' || c == '"') {
            result += fmt::format("&#{};", static_cast<int>(c));
        } else {
            result += c;
        }
    }
    return result;
}

std::string Expander::content(const ArtFile& file, pugi::xml_node element, const Scope& scope) {
    std::string svg;
    for (const auto child : element.children()) {
        if (child.type() != pugi::node_element) {
            // Escaping comes after substitution, so that a "<" or "&" from a parameter's value is
            // still written as text.
            svg += escaped(scope.substitute(child.value()));
        } else if (!PASSED_OVER.contains(child.name())) {
            svg += repeated(file, child, scope);
        }
    }
    return svg;
}

std::string Expander::attribute(const ArtFile& file, pugi::xml_attribute attribute, const Scope& scope) {
    const std::string_view name = attribute.name();
    if (OUR_ATTRIBUTES.contains(name) || name.starts_with("xmlns")) return {};
    std::string value = scope.substitute(attribute.value());
    if (name == "href" || name == "xlink:href") return fmt::format(R"( href="{}")", define(file, value, scope));

    constexpr std::string_view URL = "url(";
    for (std::size_t at = value.find(URL); at != value.npos; at = value.find(URL, at)) {
        // For "url(#glow)", at becomes 4 and length 5, and "#glow" gives way to an id such as
        // "#p0". The next search starts behind this "url(", so it does not find the same one
        // again.
        at += URL.size();
        const std::size_t length = value.find(')', at) - at;
        value.replace(at, length, define(file, value.substr(at, length), scope));
    }
    return fmt::format(R"( {}="{}")", name, escaped(value));
}

std::string Expander::repeated(const ArtFile& file, pugi::xml_node element, const Scope& scope) {
    std::string svg;
    file.at(element, [&] {
        // The range is read in the outer scope. The element's own `defaults` and `with` are opened
        // afresh in each round, inside the scope that holds its number.
        forEachInRange(element.attribute("for").value(), scope,
                       [&](const Scope& round) { svg += single(file, element, scopeOf(element, round)); });
    });
    return svg;
}

std::string Expander::single(const ArtFile& file, pugi::xml_node element, const Scope& scope) {
    // This comes first, so that an element left out adds no definitions either.
    if (!isWanted(element, scope)) return {};
    std::string attributes;
    for (const auto each : element.attributes()) attributes += attribute(file, each, scope);
    return fmt::format("<{0}{1}>{2}</{0}>", element.name(), attributes, content(file, element, scope));
}

std::string Expander::define(const ArtFile& file, std::string_view reference, const Scope& scope) {
    const Part part = library_.resolve(reference, file);
    if (++depth_ > DEEPEST_REFERENCE) fail("{} refers to itself", reference);
    std::string svg = repeated(*part.file, part.element, scope);
    --depth_;
    // The id needs exactly one element to sit on, but a false `if` gives none and a `for` may give
    // several.
    if (svg.empty() || part.element.attribute("for")) svg = fmt::format("<g>{}</g>", svg);

    // The key is the text without its id, so equal expansions share one definition. Ids count up
    // from p0. Parts that this one refers to were appended during repeated(), ahead of it.
    const auto [known, isNew] = ids_.try_emplace(svg, fmt::format("p{}", ids_.size()));
    if (isNew) definitions_ += svg.insert(svg.find_first_of(" >"), fmt::format(R"( id="{}")", known->second));
    return "#" + known->second;
}

}  // namespace reef::assets
