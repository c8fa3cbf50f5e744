#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/time/device_clock.h"

namespace reef::server {

struct ServerOptions {
    /// The built package, which holds the descriptor sets ("pb/") and the tables ("src/config/").
    std::string packagePath;
    /// The database of accounts and balances (see `SavedState`). Without one nothing outlasts the server.
    std::string stateFile;
    /// Where the state was kept before (a database, or an earlier version's JSON file): taken in as `stateFile` and
    /// set aside when that is not there yet.
    std::string earlierStateFile;
    /// The folder served under "/content/". Without one there is no content.
    std::string contentPath;
    /// The key in every web-API sign.
    std::string apiKey;
    /// The key of the own account platform, which without one refuses every form.
    std::string platformKey;
    /// The keys in the signs of the WAP pay gateway's and the QQ wallet's orders.
    std::string wapPayKey;
    std::string qqPayKey;
    /// 0 lets the system choose a free port.
    std::uint16_t gamePort = 0;
    std::uint16_t webPort = 0;
    /// Without a seed the system gives one.
    std::optional<std::uint64_t> seed;
    /// The real clock, unless it is a copy of one that was set by hand: that one moves with `step`.
    DeviceClock clock;
    /// Whether every request is kept for `received`. A server that runs for long turns this off.
    bool recordRequests = true;
    /// Whether a client may have the shop's items granted without paying ("shopTest"), as when testing a client.
    bool testPurchases = false;
    /// Whether the name of every request and push is printed on standard error.
    bool trace = false;
    /// The language ("cn" or "English") of every text that the server sends (prizes, records, notices, mail), as a
    /// server for one region speaks its players' language: the protocol does not say which language a client shows.
    std::string language = "English";
};

}  // namespace reef::server
