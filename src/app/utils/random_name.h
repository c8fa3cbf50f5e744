#pragma once

#include <string>

#include "engine/time/random.h"

namespace reef {

/// Three capitals and four digits, which just fill a nickname box.
inline std::string randomName() {
    std::string name(3, ' ');
    for (char& letter : name) letter = static_cast<char>(rng().between('A', 'Z'));
    return name + std::to_string(rng().between(1000, 9999));
}

}  // namespace reef
