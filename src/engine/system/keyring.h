#pragma once

#include <memory>
#include <optional>
#include <string>

namespace reef {

/// A keeper of secrets outside the game. Any call may be refused, as when the user leaves the keyring locked.
class Keyring {
public:
    virtual ~Keyring() = default;

    virtual std::optional<std::string> lookUp(const std::string& key) = 0;
    virtual bool store(const std::string& key, const std::string& secret) = 0;
    virtual bool clear(const std::string& key) = 0;
};

/// The desktop's secret service, or null where there is none. Each profile has secrets of its own.
std::unique_ptr<Keyring> openDesktopKeyring(std::string profile);

}  // namespace reef
