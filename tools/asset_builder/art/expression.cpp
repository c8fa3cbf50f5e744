/*
 * Computes the value of an expression directly from its text, without building a tree. Each level
 * of precedence calls the next tighter one for its operands, from either() down to term(), which
 * returns to either() for brackets and arguments. They all eat from the front of rest_, so the
 * order of calls is the order of reading. Whatever cannot be read ends in giveUp().
 */
#include "asset_builder/art/expression.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "asset_builder/build_error.h"

namespace reef::assets {

namespace {

// The cast matters for bytes of UTF-8 text, which may be negative as char, and isalnum() is
// undefined for those.
bool isNameCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Numbers are compared as numbers. If either side is text, both are compared as text.
bool areEqual(const Value& a, const Value& b) {
    return a.isNumber() && b.isNumber() ? a.number() == b.number() : a.text() == b.text();
}

/// Recursive descent that computes as it reads, one function for each level of precedence.
class Evaluator {
public:
    Evaluator(std::string_view expression, const Scope& scope) : whole_(expression), rest_(expression), scope_(scope) {}

    Value whole() {
        Value value = either();
        skipBlanks();
        // Catches leftovers: "2 3" reads 2 and fails at "3".
        if (!rest_.empty()) giveUp();
        return value;
    }

private:
    // The right side is called first in the condition on purpose. Were it second, a true left side
    // would skip the call and leave its text unread. So both sides are always computed, and an
    // unset parameter on the right fails even when the left side has settled the result. both()
    // does the same.
    Value either() {
        Value value = both();
        while (takeWord("or")) value = both().isTrue() || value.isTrue();
        return value;
    }

    Value both() {
        Value value = comparison();
        while (takeWord("and")) value = comparison().isTrue() && value.isTrue();
        return value;
    }

    Value comparison() {
        // Takes in a whole comparison: "not a == b" means not (a == b), while "not a and b" means
        // (not a) and b.
        if (takeWord("not")) return !comparison().isTrue();
        const Value left = sum();
        if (take("==")) return areEqual(left, sum());
        if (take("!=")) return !areEqual(left, sum());
        // The two-character signs are tried before "<" and ">", which would otherwise match their
        // first half. Comparisons do not chain, so "1 < 2 < 3" fails at the second "<".
        if (take("<=")) return left.number() <= sum().number();
        if (take(">=")) return left.number() >= sum().number();
        if (take("<")) return left.number() < sum().number();
        if (take(">")) return left.number() > sum().number();
        return left;
    }

    // Works from left to right: 10 - 3 - 2 is 5. A value with no sign after it passes through
    // unchanged, so text can come up from term().
    Value sum() {
        for (Value value = product();;) {
            if (take("+")) {
                value = value.number() + product().number();
            } else if (take("-")) {
                value = value.number() - product().number();
            } else {
                return value;
            }
        }
    }

    Value product() {
        for (Value value = term();;) {
            if (take("*")) {
                value = value.number() * term().number();
            } else if (take("/")) {
                value = value.number() / term().number();
            } else if (take("%")) {
                const double divisor = term().number();
                // The result takes the sign of the divisor, so counting backwards wraps round: -1
                // % 8 is -1 - 8 * -1 = 7.
                value = value.number() - divisor * std::floor(value.number() / divisor);
            } else {
                return value;
            }
        }
    }

    Value term() {
        if (take("-")) return -term().number();
        if (take("#")) return "#" + std::string(name());
        if (take("'")) return quoted();
        if (take("(")) {
            Value value = either();
            expect(")");
            return value;
        }
        // Must come before name(), which accepts digits as well.
        if (!rest_.empty() && (std::isdigit(static_cast<unsigned char>(rest_[0])) || rest_[0] == '.')) return number();
        const std::string_view word = name();
        if (take("(")) return callFunction(word, arguments());
        if (const Value* parameter = scope_.find(word)) return *parameter;
        fail("the parameter {} is not set", word);
    }

    // Reads at least one argument, so empty brackets fail.
    std::vector<Value> arguments() {
        std::vector<Value> values{either()};
        while (take(",")) values.push_back(either());
        expect(")");
        return values;
    }

    Value number() {
        double value = 0;
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        if (error != std::errc()) giveUp();
        cut(static_cast<std::size_t>(end - rest_.data()));
        return value;
    }

    Value quoted() {
        const std::size_t end = rest_.find('\'');
        if (end == rest_.npos) giveUp();
        // The opening quote is already gone. For "ab' + c", end is 2: three characters are cut and
        // the first two kept.
        return std::string(cut(end + 1).substr(0, end));
    }

    std::string_view name() {
        std::size_t length = 0;
        while (length < rest_.size() && isNameCharacter(rest_[length])) ++length;
        if (length == 0) giveUp();
        return cut(length);
    }

    // A token that does not match stays unread, though blanks before it are gone. Tokens must not
    // be empty, since the cut piece doubles as the result.
    bool take(std::string_view token) {
        skipBlanks();
        return rest_.starts_with(token) && !cut(token.size()).empty();
    }

    // The character after the word must exist and must not continue a name, so "order" is not read
    // as "or". The size is tested first to keep the index in range.
    bool takeWord(std::string_view word) {
        skipBlanks();
        return rest_.size() > word.size() && !isNameCharacter(rest_[word.size()]) && take(word);
    }

    void expect(std::string_view token) {
        if (!take(token)) giveUp();
    }

    std::string_view cut(std::size_t length) {
        const std::string_view piece = rest_.substr(0, length);
        rest_.remove_prefix(piece.size());
        return piece;
    }

    // When nothing but blanks is left the search gives npos, and cut() then takes all the rest.
    void skipBlanks() { cut(rest_.find_first_not_of(" \t\r\n")); }

    [[noreturn]] void giveUp() const { fail("cannot read \"{}\" at \"{}\"", whole_, rest_); }

    std::string_view whole_;
    std::string_view rest_;
    const Scope& scope_;
};

}  // namespace

Value evaluate(std::string_view expression, const Scope& scope) {
    return Evaluator(expression, scope).whole();
}

}  // namespace reef::assets
