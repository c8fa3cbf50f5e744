#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "server/record_json.h"

namespace reef::server {

/// What is kept of a password: its salted PBKDF2-SHA-256 digest.
struct PasswordHash {
    /// The most work that a hash is taken with: ten times what a new password's takes. More would hold a worker for
    /// seconds at each login, and a few wrong logins would hold them all.
    static constexpr int MOST_ROUNDS = 1'000'000;

    /// 0 in an empty record.
    int rounds = 0;
    /// Both in hex digits.
    std::string salt;
    std::string digest;

    static PasswordHash of(std::string_view password, int rounds);
    /// An empty record matches nothing.
    bool matches(std::string_view password) const;
    bool operator==(const PasswordHash&) const = default;

    static std::optional<WrongField> outOfBounds(const PasswordHash& hash) {
        if (hash.rounds >= 0 && hash.rounds <= MOST_ROUNDS) return std::nullopt;
        return WrongField{".rounds", "a work factor from 0 to 1000000"};
    }

    static void forEachField(auto& self, auto&& visit) {
        visit("rounds", self.rounds);
        visit("salt", self.salt);
        visit("digest", self.digest);
    }
};

}  // namespace reef::server
