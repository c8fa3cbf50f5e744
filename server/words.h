#pragma once

#include <string_view>

namespace reef::server {

/// A text of the server's own, in both languages that it speaks. A server serves the players of one language (the
/// protocol does not say which one a client shows), and `Feature::say` picks that one.
struct Words {
    std::string_view cn;
    std::string_view english;
};

}  // namespace reef::server
