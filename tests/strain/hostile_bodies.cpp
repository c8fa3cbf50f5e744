/*
 * Produces spoiled reply bodies along two paths that share one mode, spoil_. Protocol messages are
 * built by reflection: the constructor loads the schemas into pool_, of() looks the response type
 * up there, and the fill() overloads set its fields, calling each other for nested messages. Web
 * replies are instead copied from a sound JSON text, value by value. realIds is read during each
 * call, so a change to it shows in the next body.
 */
#include "strain/hostile_bodies.h"

#include <google/protobuf/descriptor.pb.h>

#include <limits>

#include "app/protocol/protocol_map.h"
#include "engine/base/error.h"
#include "engine/system/files.h"
#include "support/game.h"

namespace reef::test {
namespace {

constexpr int ENTRIES_PER_LIST = 2;
constexpr int GARBAGE_SIZE = 40;

std::string brokenText() {
    // Unmatched markup, format placeholders and a line break, then 300 letters with no space to
    // wrap at.
    std::string text = "<img src=../x/></font>{}%s{leftTime}\n\xE9\xB1\xBC";
    return text + std::string(300, 'W');
}

}  // namespace

HostileBodies::HostileBodies(Spoil spoil) : spoil_(spoil) {
    for (const std::string& name : protocolMap().files) {
        google::protobuf::FileDescriptorSet set;
        set.ParseFromString(readFile(fmt::format("{}{}{}", packagePath(), PROTO_FOLDER, name)).value());
        // BuildFile resolves imports only against files already in the pool, so dependencies have
        // to come before the files that import them.
        for (const auto& file : set.file()) pool_.BuildFile(file);
    }
}

std::string HostileBodies::of(const MessageDef& proto) {
    // Tested before the empty response, so garbage is sent even where the protocol defines no
    // body.
    if (spoil_ == Spoil::garbage) return garbage();
    if (spoil_ == Spoil::empty || proto.response.empty()) return {};

    const std::string type(proto.response);
    const auto* descriptor = pool_.FindMessageTypeByName(type);
    // A name outside the pool is read as "int" plus a bit count: "int32" gives 32. Any other name
    // makes stoul throw.
    if (descriptor == nullptr) return integer(std::stoul(type.substr(std::string_view("int").size())));
    const std::unique_ptr<Message> message(factory_.GetPrototype(descriptor)->New());
    fill(*message);
    return message->SerializePartialAsString();
}

std::string HostileBodies::ofWebReply(const std::string& sound) {
    if (spoil_ == Spoil::garbage) return garbage();
    if (spoil_ == Spoil::empty) return {};
    const auto reply = Json::parse(sound);
    // Text that does not parse as JSON is passed on as it came.
    return reply ? spoiled(*reply, {}).dump() : sound;
}

Json HostileBodies::spoiled(const Json& sound, std::string_view name) const {
    if (name == "errorCode") return sound;
    if (sound.isObject()) {
        Json object = Json::object();
        for (std::size_t index = 0; index < sound.size(); ++index) {
            const std::string& member = sound.names()[index];
            object.set(member, spoiled(sound[member], member));
        }
        return object;
    }
    if (sound.isArray()) {
        Json list = Json::array();
        for (const Json& item : sound) {
            // The list's own name goes down to its items, so a list under a real id's name keeps
            // its values. Nested lists double at each level: [[1]] ends up with four numbers.
            for (int left = ENTRIES_PER_LIST; left > 0; --left) list.push(spoiled(item, name));
        }
        return list;
    }
    const bool keepsIds = spoil_ == Spoil::highestWithRealIds || spoil_ == Spoil::lowestWithRealIds;
    // Keeps the value of the sound reply, not the one in realIds, whose keys alone matter here.
    if (keepsIds && realIds.contains(std::string(name))) return sound;
    if (sound.isBool()) return isHighest();
    if (sound.isInteger())
        return isHighest() ? std::numeric_limits<std::int32_t>::max() : std::numeric_limits<std::int32_t>::lowest();
    // Finite as a double, but beyond the range of a float.
    if (sound.isNumber()) return isHighest() ? 1e300 : -1e300;
    if (sound.isString()) return brokenText();
    return sound;
}

std::string HostileBodies::garbage() {
    std::string bytes(GARBAGE_SIZE, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random_.next());
    return bytes;
}

std::string HostileBodies::integer(std::size_t bits) const {
    // The sign byte comes first, so 32 bits give 7f ff ff ff or 80 00 00 00. Needs at least 8
    // bits.
    return (isHighest() ? "\x7f" : "\x80") + std::string(bits / 8 - 1, isHighest() ? '\xff' : '\0');
}

void HostileBodies::fill(Message& message) const {
    const auto& type = *message.GetDescriptor();
    for (int index = 0; index < type.field_count(); ++index) {
        const Field& field = *type.field(index);
        // In a oneof each set clears the one before, so its last field remains.
        for (int left = field.is_repeated() ? ENTRIES_PER_LIST : 1; left > 0; --left) fill(message, field);
    }
}

void HostileBodies::fill(Message& message, const Field& field) const {
    using Access = google::protobuf::Reflection;
    const Access& access = *message.GetReflection();
    const auto put = [&](auto set, auto add, auto value) {
        (access.*(field.is_repeated() ? add : set))(&message, &field, value);
    };
    switch (field.cpp_type()) {
        case Field::CPPTYPE_INT32: return put(&Access::SetInt32, &Access::AddInt32, numberFor<std::int32_t>(field));
        case Field::CPPTYPE_INT64: return put(&Access::SetInt64, &Access::AddInt64, numberFor<std::int64_t>(field));
        case Field::CPPTYPE_FLOAT: return put(&Access::SetFloat, &Access::AddFloat, numberFor<float>(field));
        case Field::CPPTYPE_DOUBLE: return put(&Access::SetDouble, &Access::AddDouble, numberFor<double>(field));
        case Field::CPPTYPE_BOOL: return put(&Access::SetBool, &Access::AddBool, isHighest());
        // Covers bytes fields too, which share this C++ type.
        case Field::CPPTYPE_STRING: return put(&Access::SetString, &Access::AddString, brokenText());
        case Field::CPPTYPE_MESSAGE:
            return fill(field.is_repeated() ? *access.AddMessage(&message, &field)
                                            : *access.MutableMessage(&message, &field));
        default: fail("{} is of a type that cannot be spoiled yet", field.full_name());
    }
}

template <class Number>
Number HostileBodies::numberFor(const Field& field) const {
    const bool keepsIds = spoil_ == Spoil::highestWithRealIds || spoil_ == Spoil::lowestWithRealIds;
    if (const auto id = realIds.find(field.name()); keepsIds && id != realIds.end())
        return static_cast<Number>(id->second);
    // lowest() rather than min(), which for float and double is the smallest positive value.
    return isHighest() ? std::numeric_limits<Number>::max() : std::numeric_limits<Number>::lowest();
}

}  // namespace reef::test
