#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "utils/protocol/body.h"

namespace google::protobuf {
class FieldDescriptor;
class Message;
}  // namespace google::protobuf

namespace reef {

/// One field of a run-time message, found by name. It converts between the type that a struct has for the field and
/// the type that the descriptor gives it. A field that the descriptor lacks holds nothing and ignores what it is given.
class BoundField {
public:
    using Scalar = std::variant<std::int64_t, double, std::string>;

    BoundField(google::protobuf::Message& message, std::string_view name);

    /// How many values the message holds for it: at most one unless it is repeated.
    int count() const;

    std::int64_t integerAt(int index) const;
    double realAt(int index) const;
    std::string textAt(int index) const;
    /// Null when the field does not hold messages.
    google::protobuf::Message* messageAt(int index);

    /// Sets the field, or appends to it when it is repeated.
    void add(const Scalar& value);
    /// Null when the field does not hold messages.
    google::protobuf::Message* addMessage();

private:
    Scalar scalarAt(int index) const;

    google::protobuf::Message& message_;
    const google::protobuf::FieldDescriptor* field_;
};

/// Visits a struct's fields and copies each into the field of that name of a run-time message.
class FieldWriter {
public:
    explicit FieldWriter(google::protobuf::Message& message) : message_(message) {}

    template <class T>
    void operator()(std::string_view name, const T& value) const {
        BoundField field(message_, name);
        write(field, value);
    }

private:
    template <class T>
    static void write(BoundField& field, const std::vector<T>& values) {
        for (const T& value : values) write(field, value);
    }

    template <class T>
    static void write(BoundField& field, const std::optional<T>& value) {
        if (value) write(field, *value);
    }

    template <class T>
    static void write(BoundField& field, const T& value) {
        if constexpr (MessageStruct<T>) {
            if (auto* message = field.addMessage()) T::forEachField(value, FieldWriter(*message));
        } else if constexpr (std::integral<T>) {
            field.add(std::int64_t{value});
        } else {
            field.add(value);
        }
    }

    google::protobuf::Message& message_;
};

/// Visits a struct's fields and fills each from the field of that name of a run-time message. A field that the
/// message lacks keeps its default.
class FieldReader {
public:
    explicit FieldReader(google::protobuf::Message& message) : message_(message) {}

    template <class T>
    void operator()(std::string_view name, T& value) const {
        BoundField field(message_, name);
        for (int index = 0, count = field.count(); index < count; ++index) read(field, index, value);
    }

private:
    template <class T>
    static void read(BoundField& field, int index, std::vector<T>& values) {
        T value{};
        read(field, index, value);
        values.push_back(std::move(value));
    }

    template <class T>
    static void read(BoundField& field, int index, std::optional<T>& value) {
        read(field, index, value.emplace());
    }

    template <class T>
    static void read(BoundField& field, int index, T& value) {
        if constexpr (MessageStruct<T>) {
            if (auto* message = field.messageAt(index)) T::forEachField(value, FieldReader(*message));
        } else if constexpr (std::integral<T>) {
            value = static_cast<T>(field.integerAt(index));
        } else if constexpr (std::floating_point<T>) {
            value = static_cast<T>(field.realAt(index));
        } else {
            value = field.textAt(index);
        }
    }

    google::protobuf::Message& message_;
};

}  // namespace reef
