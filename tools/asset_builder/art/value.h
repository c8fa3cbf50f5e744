#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace reef::assets {

/// What an expression gives: a number, or a text such as a colour. Each is read as the other on demand.
class Value {
public:
    Value(double number) : value_(number) {}
    Value(std::string text) : value_(std::move(text)) {}

    bool isNumber() const;
    double number() const;
    std::string text() const;
    bool isTrue() const { return isNumber() ? number() != 0 : !text().empty(); }

private:
    std::variant<double, std::string> value_;
};

/// Applies one of the functions that expressions may call.
Value callFunction(std::string_view name, const std::vector<Value>& arguments);

}  // namespace reef::assets
