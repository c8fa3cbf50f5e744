#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace reef {

class Files;

/// The owner-only file behind a store. Content that cannot be understood may still be somebody's only copy of an
/// account, so it is set aside under another name and never overwritten.
class StoreFile {
public:
    StoreFile(Files& files, std::string path) : files_(files), path_(std::move(path)) {}

    /// Hands the content, if there is a file, to `accept`; sets the file aside if it is unreadable or refused.
    void load(const std::function<bool(const std::string&)>& accept);
    bool save(std::string_view bytes);

private:
    bool setAside();

    Files& files_;
    std::string path_;
    bool holdsUnreadable_ = false;
};

}  // namespace reef
