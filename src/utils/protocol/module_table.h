#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "utils/protocol/body.h"

namespace reef {

using MessageId = std::uint16_t;

/// A request with its response, or a push.
enum class PROTO_TYPE { C2S = 1, S2C = 2 };

/// How much of a message a server should log. The client only carries it.
enum class PROTO_LOG { NONE, REQUEST, EC, ALL };

/// A module of the game server.
struct ServerModule {
    std::string_view name;
    std::uint8_t byte = 0;
    std::string_view service{};
};

/// What an entry may say besides its number and name.
struct EntryDetails {
    PROTO_LOG log = PROTO_LOG::NONE;
    std::string_view desc{};
    std::string_view service{};
};

/// One message of the protocol. A text is empty where the message has no such thing.
struct MessageDef {
    MessageId id = 0;
    PROTO_TYPE type = PROTO_TYPE::C2S;
    std::string_view request;
    std::string_view response;
    std::string_view module;
    std::string_view service;
    std::string_view name;
    std::string fullname;
    std::string_view desc;
    PROTO_LOG log = PROTO_LOG::NONE;
};

/// The base of an `M_` table, whose members are the `Request` and `Push` entries of one module. A table is part of
/// the protocol for as long as it exists, so defining it is all the registration there is.
class ModuleTable {
public:
    explicit ModuleTable(const ServerModule& module);
    ~ModuleTable();
    ModuleTable(const ModuleTable&) = delete;
    ModuleTable& operator=(const ModuleTable&) = delete;

    /// Every table, in the order of definition.
    static const std::vector<const ModuleTable*>& defined();

    const std::vector<const MessageDef*>& entries() const { return entries_; }

    /// For the entries' constructors: completes an entry whose type and bodies are set, and lists it.
    void adopt(MessageDef& entry, std::uint8_t number, std::string_view name, const EntryDetails& details);

private:
    ServerModule module_;
    std::vector<const MessageDef*> entries_;
};

/// An entry that the client sends with a `RequestBody` and the server answers with a `ResponseBody`.
/// Its `number` is the low byte of its id, counted from 0x01.
template <Body RequestBody, Body ResponseBody>
struct Request : MessageDef {
    Request(ModuleTable* table, std::uint8_t number, std::string_view entryName, const EntryDetails& details = {}) {
        type = PROTO_TYPE::C2S;
        request = bodyTypeName<RequestBody>();
        response = bodyTypeName<ResponseBody>();
        table->adopt(*this, number, entryName, details);
    }
};

/// An entry that the server sends unasked. Its `number` is the low byte of its id, counted from 0xa1.
template <Body PushBody>
struct Push : MessageDef {
    Push(ModuleTable* table, std::uint8_t number, std::string_view entryName, const EntryDetails& details = {}) {
        type = PROTO_TYPE::S2C;
        response = bodyTypeName<PushBody>();
        table->adopt(*this, number, entryName, details);
    }
};

/// All that a peer needs to speak the protocol: the descriptor sets to register, in order, and the messages by id.
struct ProtocolMap {
    std::vector<std::string> files;
    std::map<MessageId, MessageDef> protos;

    /// Indexes a table's entries; fails on an id that is taken.
    void add(const ModuleTable& table);
};

}  // namespace reef
