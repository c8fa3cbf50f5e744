/*
 * Reads and writes a single protobuf field through reflection, converting between the descriptor's
 * type and the integer, real or text form that a caller uses. A read starts from count, fetches
 * the stored value through scalarAt for an index below that count, and then converts it to the
 * form asked for. A write runs the other way: add picks the conversion from the field's type, then
 * sets or appends. Nested messages bypass the scalar forms and are handed out as mutable pointers
 * into the parent message.
 */
#include "utils/protocol/field_binding.h"

#include <fmt/core.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace reef {
namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;
using Scalar = BoundField::Scalar;

/// Just inside the range of a 64-bit integer, beyond which the conversion from a double is undefined.
constexpr double INTEGER_LIMIT = 9.2e18;

// from_chars leaves the number alone when nothing parses or the value is out of range, so such
// text gives 0. Parsing stops at the first character that does not fit: "12ab" gives 12, while "
// 12" gives 0 because leading spaces are not skipped.
template <class Number>
Number numberIn(const std::string& text) {
    Number number{};
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

std::int64_t asInteger(const Scalar& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return numberIn<std::int64_t>(*text);
    if (const auto* real = std::get_if<double>(&value)) {
        // The cast drops the fraction, so 2.9 becomes 2 and -2.9 becomes -2. NaN needs its own
        // branch because clamp would hand it back unchanged, and casting it is undefined.
        return std::isnan(*real) ? 0 : static_cast<std::int64_t>(std::clamp(*real, -INTEGER_LIMIT, INTEGER_LIMIT));
    }
    return std::get<std::int64_t>(value);
}

double asReal(const Scalar& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return numberIn<double>(*text);
    if (const auto* integer = std::get_if<std::int64_t>(&value)) return static_cast<double>(*integer);
    return std::get<double>(value);
}

std::string asText(const Scalar& value) {
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

}  // namespace

BoundField::BoundField(Message& message, std::string_view name)
    : message_(message), field_(message.GetDescriptor()->FindFieldByName(std::string(name))) {}

// A field without presence tracking reports HasField as false while it holds its default. A plain
// proto3 integer of 0 therefore counts as none, and FieldReader leaves the struct's member as it
// was.
int BoundField::count() const {
    if (!field_) return 0;
    const Reflection& access = *message_.GetReflection();
    return field_->is_repeated() ? access.FieldSize(message_, field_) : int{access.HasField(message_, field_)};
}

std::int64_t BoundField::integerAt(int index) const {
    return asInteger(scalarAt(index));
}

double BoundField::realAt(int index) const {
    return asReal(scalarAt(index));
}

std::string BoundField::textAt(int index) const {
    return asText(scalarAt(index));
}

// Relies on a known field and, for a repeated one, an index below count(). FieldReader keeps to
// this by looping up to count(), which is 0 for an unknown field. A singular field ignores the
// index.
Scalar BoundField::scalarAt(int index) const {
    const Reflection& access = *message_.GetReflection();
    const auto get = [&](auto single, auto repeated) {
        return field_->is_repeated() ? (access.*repeated)(message_, field_, index) : (access.*single)(message_, field_);
    };
    const auto integer = [&](auto single, auto repeated) { return static_cast<std::int64_t>(get(single, repeated)); };
    using R = Reflection;
    switch (field_->cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32: return integer(&R::GetInt32, &R::GetRepeatedInt32);
        case FieldDescriptor::CPPTYPE_INT64: return integer(&R::GetInt64, &R::GetRepeatedInt64);
        case FieldDescriptor::CPPTYPE_UINT32: return integer(&R::GetUInt32, &R::GetRepeatedUInt32);
        case FieldDescriptor::CPPTYPE_UINT64: return integer(&R::GetUInt64, &R::GetRepeatedUInt64);
        case FieldDescriptor::CPPTYPE_BOOL: return integer(&R::GetBool, &R::GetRepeatedBool);
        // The enum's number is read instead of its descriptor, so a number without a name in the
        // schema still comes through.
        case FieldDescriptor::CPPTYPE_ENUM: return integer(&R::GetEnumValue, &R::GetRepeatedEnumValue);
        case FieldDescriptor::CPPTYPE_FLOAT: return double{get(&R::GetFloat, &R::GetRepeatedFloat)};
        case FieldDescriptor::CPPTYPE_DOUBLE: return get(&R::GetDouble, &R::GetRepeatedDouble);
        case FieldDescriptor::CPPTYPE_STRING: return get(&R::GetString, &R::GetRepeatedString);
        case FieldDescriptor::CPPTYPE_MESSAGE: break;
    }
    return std::string();
}

// FieldWriter calls this once per element of a vector, so a vector written to a singular field
// leaves only its last element there.
void BoundField::add(const Scalar& value) {
    if (!field_) return;
    const Reflection& access = *message_.GetReflection();
    // The setter and the appender of a type take the same arguments, so one call serves both. The
    // value narrows to the field's width in that call: 4294967297 put into a 32-bit integer field
    // is stored as 1.
    const auto put = [&](auto set, auto append, auto converted) {
        (access.*(field_->is_repeated() ? append : set))(&message_, field_, std::move(converted));
    };
    using R = Reflection;
    switch (field_->cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32: return put(&R::SetInt32, &R::AddInt32, asInteger(value));
        case FieldDescriptor::CPPTYPE_INT64: return put(&R::SetInt64, &R::AddInt64, asInteger(value));
        case FieldDescriptor::CPPTYPE_UINT32: return put(&R::SetUInt32, &R::AddUInt32, asInteger(value));
        case FieldDescriptor::CPPTYPE_UINT64: return put(&R::SetUInt64, &R::AddUInt64, asInteger(value));
        case FieldDescriptor::CPPTYPE_BOOL: return put(&R::SetBool, &R::AddBool, asInteger(value) != 0);
        case FieldDescriptor::CPPTYPE_ENUM: return put(&R::SetEnumValue, &R::AddEnumValue, asInteger(value));
        case FieldDescriptor::CPPTYPE_FLOAT: return put(&R::SetFloat, &R::AddFloat, asReal(value));
        case FieldDescriptor::CPPTYPE_DOUBLE: return put(&R::SetDouble, &R::AddDouble, asReal(value));
        case FieldDescriptor::CPPTYPE_STRING: return put(&R::SetString, &R::AddString, asText(value));
        case FieldDescriptor::CPPTYPE_MESSAGE: break;
    }
}

// Relies on a known field, which a count() above 0 proves. MutableMessage would create an absent
// submessage, so asking for the count first also keeps a read from changing the message.
Message* BoundField::messageAt(int index) {
    if (!field_->message_type()) return nullptr;
    const Reflection& access = *message_.GetReflection();
    return field_->is_repeated() ? access.MutableRepeatedMessage(&message_, field_, index)
                                 : access.MutableMessage(&message_, field_);
}

// Merely asking for a singular submessage makes it present, even if nothing is written into it
// afterwards. A second call returns the same submessage, whereas a repeated field gains a new
// element each time.
Message* BoundField::addMessage() {
    if (!field_ || !field_->message_type()) return nullptr;
    const Reflection& access = *message_.GetReflection();
    return field_->is_repeated() ? access.AddMessage(&message_, field_) : access.MutableMessage(&message_, field_);
}

}  // namespace reef
