#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/error.h"
#include "utils/protocol/field_binding.h"

namespace reef {

/// A descriptor set that cannot be used. `culprit` names the file to mend: the set itself, or the earlier one that gave
/// a file that it imports in a form that it cannot use.
class DescriptorSetError : public Error {
public:
    DescriptorSetError(const std::string& message, std::string culprit)
        : Error(message), culprit_(std::move(culprit)) {}

    const std::string& culprit() const { return culprit_; }

private:
    std::string culprit_;
};

/// Turns bodies into bytes and back. A message struct is bound to the registered descriptor of its name field by
/// field, by name, so descriptor sets with other field numbers or widths than those in proto/ work unchanged.
class Codec {
public:
    Codec();
    ~Codec();

    /// Adds the message types of a compiled descriptor set; fails with a `DescriptorSetError` when it cannot be used.
    void registerDescriptorSet(std::string_view name, std::string_view bytes);

    /// Fails for a message type that is not registered.
    template <Body T>
    std::string encode(const T& body) const {
        if constexpr (MessageStruct<T>) {
            return encodeMessage(T::TYPE_NAME, [&](Message& message) { T::forEachField(body, FieldWriter(message)); });
        } else if constexpr (std::signed_integral<T>) {
            return encodeInteger(body, sizeof(T));
        } else {
            return {};
        }
    }

    /// Nothing when the bytes are no `T`, or when `T` is a message type that is not registered.
    template <Body T>
    std::optional<T> decode(std::string_view bytes) const {
        T body{};
        if constexpr (MessageStruct<T>) {
            const auto read = [&](Message& message) { T::forEachField(body, FieldReader(message)); };
            if (!decodeMessage(T::TYPE_NAME, bytes, read)) return std::nullopt;
        } else if constexpr (std::signed_integral<T>) {
            if (bytes.size() < sizeof(T)) return std::nullopt;
            body = static_cast<T>(decodeInteger(bytes, sizeof(T)));
        }
        return body;
    }

private:
    using Message = google::protobuf::Message;
    using MessageUse = std::function<void(Message&)>;
    struct Types;

    static std::string encodeInteger(std::int64_t value, std::size_t width);
    static std::uint64_t decodeInteger(std::string_view bytes, std::size_t width);
    std::string encodeMessage(std::string_view type, const MessageUse& fill) const;
    bool decodeMessage(std::string_view type, std::string_view bytes, const MessageUse& read) const;

    std::unique_ptr<Types> types_;
};

}  // namespace reef
