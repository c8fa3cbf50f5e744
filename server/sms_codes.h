#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "server/feature.h"

namespace reef::server {

/// The codes that prove a player holds a phone. This server has no SMS gateway, so its console stands in for the phone.
class SmsCodes : public Feature {
public:
    static constexpr std::int64_t RESEND_PAUSE = 25;
    static constexpr std::int64_t LIFETIME = 600;
    static constexpr int TRIES = 5;

    using Feature::Feature;

    /// The new code replaces any earlier one. False, and nothing is sent, within the pause after that one.
    bool send(const std::string& phone);
    /// A code is good once, and dies after too many wrong tries.
    bool redeem(const std::string& phone, const std::string& code);
    /// What the phone has received; empty when it has no code.
    std::string codeFor(const std::string& phone) const;

private:
    struct Sent {
        std::string code;
        std::int64_t time = 0;
        int triesLeft = TRIES;
    };

    std::map<std::string, Sent> sent_;
};

}  // namespace reef::server
