#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/lifetime.h"

namespace reef {

class Http;

/// One file to bring up to its full size, from whatever part of it is on the disk already.
struct Download {
    std::string url;
    std::string path;
    std::uint64_t size = 0;
    /// After each piece has been written: the bytes that are now held, and how many of them just came.
    std::function<void(std::uint64_t held, std::uint64_t added)> onProgress;
    /// After a failure the file holds only bytes that are worth resuming from.
    std::function<void(bool succeeded)> onEnd;
};

/// `onEnd` may run before this returns. Nothing more is written or reported once `owner` has expired.
void startDownload(Http& http, Download download, Lifetime::Watch owner);

}  // namespace reef
