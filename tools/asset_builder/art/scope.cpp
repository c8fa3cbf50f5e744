/*
 * Expands text with expressions in braces, looking names up along a chain of scopes. substitute()
 * cuts out each braced part and hands it to replacement(), which either picks a language variant
 * and goes back to substitute(), or evaluates the part as an expression. assign() stores values
 * already substituted, so a later change of a parameter does not reach them. The scopes of a chain
 * share one Lettering, where a choice of language leaves its mark.
 */
#include "asset_builder/art/scope.h"

#include <cmath>

#include "asset_builder/art/expression.h"
#include "asset_builder/build_error.h"
#include "asset_builder/words.h"

namespace reef::assets {

namespace {

/// Where the character first stands outside of any nested braces.
std::size_t findOutsideBraces(std::string_view text, char wanted) {
    int depth = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Tested before the depth changes, so that a wanted '}' is still seen at depth 0: in
        // "a{b}c}" it is found at 5, not at 3.
        if (depth == 0 && text[at] == wanted) return at;
        depth += (text[at] == '{') - (text[at] == '}');
    }
    return text.npos;
}

}  // namespace

Scope Scope::inner() const {
    Scope scope(*lettering_);
    scope.outer_ = this;
    return scope;
}

const Value* Scope::find(std::string_view name) const {
    if (const auto own = parameters_.find(name); own != parameters_.end()) return &own->second;
    return outer_ ? outer_->find(name) : nullptr;
}

void Scope::assign(std::string_view assignments, bool asDefaults) {
    for (const auto& assignment : wordsOf(assignments, ";")) {
        const std::size_t equals = assignment.find('=');
        const auto names = wordsOf(assignment.substr(0, equals));
        if (equals == assignment.npos || names.size() != 1) fail("\"{}\" is not NAME=VALUE", assignment);
        if (asDefaults && find(names[0])) continue;
        // With nothing after the equals sign the search gives npos, on which substr() would throw;
        // the minimum makes it an empty value.
        const std::size_t start = std::min(assignment.find_first_not_of(' ', equals + 1), assignment.size());
        set(names[0], substitute(assignment.substr(start)));
    }
}

std::string Scope::substitute(std::string_view text) const {
    std::string result;
    for (std::size_t open = text.find('{'); open != text.npos; open = text.find('{')) {
        result += text.substr(0, open);
        text.remove_prefix(open + 1);
        const std::size_t close = findOutsideBraces(text, '}');
        if (close == text.npos) fail("the brace before \"{}\" is not closed", text);
        result += replacement(text.substr(0, close));
        text.remove_prefix(close + 1);
    }
    return result += text;
}

std::string Scope::replacement(std::string_view braced) const {
    if (const std::size_t bar = findOutsideBraces(braced, '|'); bar != braced.npos) {
        lettering_->met = true;
        return substitute(lettering_->english ? braced.substr(bar + 1) : braced.substr(0, bar));
    }
    // The last colon counts, and only if a number follows it; otherwise the whole text is
    // evaluated, colon included. A value of 7.6 with width 3 becomes 008.
    if (const std::size_t colon = braced.rfind(':'); colon != braced.npos) {
        if (const auto width = asNumber(braced.substr(colon + 1))) {
            const long number = std::lround(evaluate(braced.substr(0, colon), *this).number());
            return fmt::format("{:0{}}", number, static_cast<int>(*width));
        }
    }
    return evaluate(braced, *this).text();
}

}  // namespace reef::assets
