#pragma once

#include <string>
#include <string_view>

namespace reef::server {

/// What is kept of a password: its salted PBKDF2-SHA-256 digest.
struct PasswordHash {
    int rounds = 0;
    /// Both in hex digits.
    std::string salt;
    std::string digest;

    static PasswordHash of(std::string_view password, int rounds);
    /// An empty record matches nothing.
    bool matches(std::string_view password) const;
    bool operator==(const PasswordHash&) const = default;

    static void forEachField(auto& self, auto&& visit) {
        visit("rounds", self.rounds);
        visit("salt", self.salt);
        visit("digest", self.digest);
    }
};

}  // namespace reef::server
