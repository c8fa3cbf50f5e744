#include "utils/protocol/codec.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>

#include <functional>
#include <map>

#include "engine/base/error.h"
#include "utils/protocol/big_endian.h"

namespace reef {
namespace {

/// A 64-bit body takes ten bytes of its frame: the value, then zeros.
constexpr std::size_t INT64_BODY_SIZE = 10;

/// Keeps what the library finds wrong with a file, rather than letting it print to the console.
class ErrorsOfFile : public google::protobuf::DescriptorPool::ErrorCollector {
public:
    void AddError(const std::string& /*file*/, const std::string& /*element*/, const google::protobuf::Message* /*at*/,
                  ErrorLocation /*location*/, const std::string& message) override {
        if (!text.empty()) text += "; ";
        text += message;
    }

    std::string text;
};

}  // namespace

/// A pool of our own: the process-wide one would refuse the same types from a second code package.
struct Codec::Types {
    google::protobuf::DescriptorPool pool;
    google::protobuf::DynamicMessageFactory factory{&pool};
    /// For each file of the pool, the set that it was taken from: a file that several sets carry is taken from the
    /// first, so a later set that expects another form of it fails, and the error must say where the form came from.
    std::map<std::string, std::string, std::less<>> origins;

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
        throw DescriptorSetError(fmt::format("{} is not a descriptor set", name), std::string(name));
    }
    for (const auto& file : set.file()) {
        // A file that several sets import comes with each of them.
        if (types_->pool.FindFileByName(file.name())) continue;
        ErrorsOfFile errors;
        if (!types_->pool.BuildFileCollectingErrors(file, &errors)) {
            // The first import that another set gave is the likelier fault: the set's own files agree with each other.
            std::string culprit(name);
            std::string imports;
            for (const std::string& imported : file.dependency()) {
                const auto origin = types_->origins.find(imported);
                if (origin == types_->origins.end() || origin->second == name) continue;
                if (imports.empty()) culprit = origin->second;
                imports += fmt::format(" ({} from {})", imported, origin->second);
            }
            throw DescriptorSetError(
                fmt::format("cannot register {} of {}: {}{}", file.name(), name, errors.text, imports), culprit);
        }
        types_->origins.emplace(file.name(), std::string(name));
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
