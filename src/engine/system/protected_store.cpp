#include "engine/system/protected_store.h"

#include "engine/system/crypto.h"
#include "engine/system/url.h"

namespace reef {

ProtectedStore::ProtectedStore(Files& files, const std::string& folder, std::unique_ptr<Keyring> keyring)
    : keyring_(std::move(keyring)),
      keyFile_(files, folder + "secrets.key"),
      secretsFile_(files, folder + "secrets.bin") {
    keyFile_.load([this](const std::string& key) {
        if (key.size() == cipher::KEY_SIZE) fileKey_ = key;
        return !fileKey_.empty();
    });
    secretsFile_.load([this](const std::string& sealed) { return parse(sealed); });
}

std::optional<std::string> ProtectedStore::get(const std::string& key) const {
    // The file holds a secret only if the keyring refused it, so it is newer than whatever the keyring has.
    if (const auto found = secrets_.find(key); found != secrets_.end()) return found->second;
    return keyring_ ? keyring_->lookUp(key) : std::nullopt;
}

bool ProtectedStore::set(const std::string& key, const std::string& secret) {
    if (keyring_ && keyring_->store(key, secret)) return removeFromFile(key);
    secrets_[key] = secret;
    return save();
}

bool ProtectedStore::remove(const std::string& key) {
    const bool leftKeyring = !keyring_ || keyring_->clear(key);
    return removeFromFile(key) && leftKeyring;
}

bool ProtectedStore::removeFromFile(const std::string& key) {
    return secrets_.erase(key) == 0 || save();
}

bool ProtectedStore::parse(const std::string& sealed) {
    const auto plain = cipher::open(fileKey_, sealed);
    if (!plain) return false;
    for (auto& [key, secret] : decodeForm(*plain)) secrets_[key] = std::move(secret);
    return true;
}

bool ProtectedStore::save() {
    if (fileKey_.empty()) {
        std::string key = secureRandomBytes(cipher::KEY_SIZE);
        if (!keyFile_.save(key)) return false;
        fileKey_ = std::move(key);
    }
    return secretsFile_.save(cipher::seal(fileKey_, encodeForm({secrets_.begin(), secrets_.end()})));
}

}  // namespace reef
