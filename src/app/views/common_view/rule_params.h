#pragma once

#include <string>
#include <string_view>

namespace reef {

class Json;

/// The opening arguments of RULE_VIEW. Without a title the layout's own stays.
struct RuleParams {
    std::string title;
    /// Rich text.
    std::string content;

    /// The title and text of a row of `rule_config`.
    static RuleParams of(std::string_view key);
};

/// The rules of one feature, by a key such as "wish_well".
struct RuleRow {
    static constexpr std::string_view TABLE = "rule_config";
    static RuleRow fromJson(const Json& row);

    std::string key;
    std::string name;
    std::string content;
};

}  // namespace reef
