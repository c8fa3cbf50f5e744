/*
 * Keeps secrets in the desktop's secret service through libsecret, each filed under a profile and
 * a key. Opening first checks that the service answers and gives null if not; the keyring's calls
 * then block until the service has replied. Each call collects its error in a local object, which
 * logs it when the scope ends.
 */
#include "engine/system/keyring.h"

#include <libsecret/secret.h>

#include <cstdlib>

#include "engine/base/log.h"

namespace reef {
namespace {

constexpr const char* PROFILE = "profile";
constexpr const char* KEY = "key";

// The schema's name and both attributes take part in every match, so changing one of them would
// leave secrets stored earlier unfindable.
const SecretSchema SCHEMA{
    .name = "game.reefshot.Secret",
    .flags = SECRET_SCHEMA_NONE,
    .attributes = {{PROFILE, SECRET_SCHEMA_ATTRIBUTE_STRING}, {KEY, SECRET_SCHEMA_ATTRIBUTE_STRING}}};

/// Receives the error of one call, and logs it.
class CallError {
public:
    CallError() = default;
    // A copy would free the same error twice.
    CallError(const CallError&) = delete;
    CallError& operator=(const CallError&) = delete;
    ~CallError() {
        if (!error_) return;
        logInfo("secret service: {}", error_->message);
        g_error_free(error_);
    }

    // GLib expects an empty slot, so each call needs a `CallError` of its own.
    GError** slot() { return &error_; }
    explicit operator bool() const { return error_ != nullptr; }

private:
    GError* error_ = nullptr;
};

class SecretServiceKeyring final : public Keyring {
public:
    explicit SecretServiceKeyring(std::string profile) : profile_(std::move(profile)) {}

    std::optional<std::string> lookUp(const std::string& key) override {
        CallError error;
        // Null means either that there is no such secret or that the call failed; only a failure
        // is logged.
        const std::unique_ptr<gchar, decltype(&secret_password_free)> secret(
            secret_password_lookup_sync(&SCHEMA, nullptr, error.slot(), PROFILE, profile_.c_str(), KEY, key.c_str(),
                                        nullptr),
            secret_password_free);
        if (!secret) return std::nullopt;
        return secret.get();
    }

    bool store(const std::string& key, const std::string& secret) override {
        CallError error;
        // The label is for people looking through their keyring; lookups go by the attributes.
        const std::string label = "Reefshot: " + key;
        // The last null ends the variable list of attribute names and values.
        return secret_password_store_sync(&SCHEMA, SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(), nullptr,
                                          error.slot(), PROFILE, profile_.c_str(), KEY, key.c_str(), nullptr);
    }

    bool clear(const std::string& key) override {
        CallError error;
        secret_password_clear_sync(&SCHEMA, nullptr, error.slot(), PROFILE, profile_.c_str(), KEY, key.c_str(),
                                   nullptr);
        // The call's own result is also false when nothing matched, so the error decides: clearing
        // an absent key succeeds.
        return !error;
    }

private:
    std::string profile_;
};

}  // namespace

std::unique_ptr<Keyring> openDesktopKeyring(std::string profile) {
    // Without a message bus the library would try to start one, and the game would wait for that.
    if (!std::getenv("DBUS_SESSION_BUS_ADDRESS")) return nullptr;
    CallError error;
    SecretService* service = secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, nullptr, error.slot());
    if (!service) return nullptr;
    // The service was fetched only to see whether it answers; the password calls obtain it for
    // themselves.
    g_object_unref(service);
    return std::make_unique<SecretServiceKeyring>(std::move(profile));
}

}  // namespace reef
