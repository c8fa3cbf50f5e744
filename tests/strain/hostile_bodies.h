#pragma once

#include <google/protobuf/descriptor.h>
#include <google/protobuf/dynamic_message.h>

#include <cstdint>
#include <map>
#include <string>

#include "engine/time/random.h"
#include "utils/json.h"
#include "utils/protocol/module_table.h"

namespace reef::test {

enum class Spoil {
    empty,
    garbage,
    /// Every number is the largest or the smallest of its type, and every text is long and broken.
    highest,
    lowest,
    /// The same, but the ids are real, so that the numbers get past the lookups that would drop the message.
    highestWithRealIds,
    lowestWithRealIds,
};

/// Makes the bodies that no sound server sends, for any message of the protocol.
class HostileBodies {
public:
    explicit HostileBodies(Spoil spoil);

    /// The body of that push, or of the response to that request.
    std::string of(const MessageDef& proto);

    /// The same for a web reply, made from the sound one: every number and text of it spoiled, its lists doubled, its
    /// error code kept, so that the reply still counts as an answer.
    std::string ofWebReply(const std::string& sound);

    /// The values that fields of these names keep where ids are real.
    std::map<std::string, std::int32_t> realIds;

private:
    using Field = google::protobuf::FieldDescriptor;
    using Message = google::protobuf::Message;

    bool isHighest() const { return spoil_ == Spoil::highest || spoil_ == Spoil::highestWithRealIds; }
    std::string garbage();
    std::string integer(std::size_t bits) const;
    Json spoiled(const Json& sound, std::string_view name) const;
    void fill(Message& message) const;
    void fill(Message& message, const Field& field) const;
    template <class Number>
    Number numberFor(const Field& field) const;

    Spoil spoil_;
    Random random_{1};
    google::protobuf::DescriptorPool pool_;
    google::protobuf::DynamicMessageFactory factory_{&pool_};
};

}  // namespace reef::test
