#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/system/keyring.h"
#include "engine/system/store_file.h"

namespace reef {

/// Passwords by key. They go to the desktop's keyring, or, where there is none or it refuses, to an encrypted file
/// that only its owner can read.
class ProtectedStore {
public:
    /// The encrypted file and its key lie in `folder`. The keyring may be null.
    ProtectedStore(Files& files, const std::string& folder, std::unique_ptr<Keyring> keyring);

    std::optional<std::string> get(const std::string& key) const;
    /// False when the secret could not be saved; it then still holds for this run.
    bool set(const std::string& key, const std::string& secret);
    bool remove(const std::string& key);

private:
    bool parse(const std::string& sealed);
    bool removeFromFile(const std::string& key);
    bool save();

    std::unique_ptr<Keyring> keyring_;
    StoreFile keyFile_;
    StoreFile secretsFile_;
    std::string fileKey_;
    std::map<std::string, std::string> secrets_;
};

ProtectedStore& protectedStore();

}  // namespace reef
