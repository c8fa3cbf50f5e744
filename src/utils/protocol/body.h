#pragma once

#include <concepts>
#include <cstdint>
#include <string_view>

namespace reef {

/// The body of a message that has none.
struct NoBody {
    bool operator==(const NoBody&) const = default;
};

/// A struct generated from proto/.
template <class T>
concept MessageStruct = requires {
    T::TYPE_NAME;
};

/// What a frame can carry: nothing, one signed integer, or a message.
template <class T>
concept Body = std::same_as<T, NoBody> || std::signed_integral<T> || MessageStruct<T>;

/// "auth.LoginRequest" for a message, "int8" to "int64" for an integer, empty for no body.
template <Body T>
constexpr std::string_view bodyTypeName() {
    if constexpr (MessageStruct<T>) {
        return T::TYPE_NAME;
    } else if constexpr (std::signed_integral<T>) {
        return sizeof(T) == 1 ? "int8" : sizeof(T) == 2 ? "int16" : sizeof(T) == 4 ? "int32" : "int64";
    } else {
        return {};
    }
}

}  // namespace reef
