#pragma once

#include <string>
#include <vector>

#include "app/protocol/marquee.h"
#include "server/feature.h"

namespace reef::server {

/// Runs the operator's standing notices, and tells everybody of great catches.
class MarqueeService : public Feature {
public:
    explicit MarqueeService(LocalServer& server);

    /// Says nothing of a catch that is too small to be news.
    void announceCatch(const Role& role, std::int64_t gold, int level);

    /// What every client is given when its bar opens.
    std::vector<msg::marquee::Notice> notices;
};

}  // namespace reef::server
