#include "utils/protocol/codec.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>

#include "engine/base/error.h"
#include "utils/protocol/big_endian.h"

namespace reef {
namespace {

/// A 64-bit body takes ten bytes of its frame: the value, then zeros.
constexpr std::size_t INT64_BODY_SIZE = 10;

}  // namespace

/// A pool of our own: the process-wide one would refuse the same types from a second code package.
struct Codec::Types {
    google::protobuf::DescriptorPool pool;
    google::protobuf::DynamicMessageFactory factory{&pool};

    std::unique_ptr<Message> create(std::string_view type) {
        const auto* descriptor = pool.FindMessageTypeByName(std::string(type));
        return std::unique_ptr<Message>(descriptor ? factory.GetPrototype(descriptor)->New() : nullptr);
    }
};

Codec::Codec() : types_(std::make_unique<Types>()) {}

Codec::~Codec() = default;

void Codec::registerDescriptorSet(std::string_view name, std::string_view bytes) {
    google::protobuf::FileDescriptorSet set;
    if (!set.ParseFromArray(bytes.data(), static_cast<int>(bytes.size())) || set.file().empty()) {
        fail("{} is not a descriptor set", name);
    }
    for (const auto& file : set.file()) {
        // A file that several sets import comes with each of them.
        if (types_->pool.FindFileByName(file.name())) continue;
        if (!types_->pool.BuildFile(file)) fail("cannot register {} of {}", file.name(), name);
    }
}

std::string Codec::encodeInteger(std::int64_t value, std::size_t width) {
    std::string bytes;
    appendBigEndian(bytes, static_cast<std::uint64_t>(value), width);
    if (width == sizeof(std::int64_t)) bytes.resize(INT64_BODY_SIZE);
    return bytes;
}

std::uint64_t Codec::decodeInteger(std::string_view bytes, std::size_t width) {
    return readBigEndian(bytes.substr(0, width));
}

std::string Codec::encodeMessage(std::string_view type, const MessageUse& fill) const {
    const auto message = types_->create(type);
    if (!message) fail("no descriptor set has the message type {}", type);
    fill(*message);
    return message->SerializePartialAsString();
}

bool Codec::decodeMessage(std::string_view type, std::string_view bytes, const MessageUse& read) const {
    const auto message = types_->create(type);
    if (!message || !message->ParsePartialFromArray(bytes.data(), static_cast<int>(bytes.size()))) return false;
    read(*message);
    return true;
}

}  // namespace reef
