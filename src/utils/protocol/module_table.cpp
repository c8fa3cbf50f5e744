/*
 * Keeps a program-wide list of the message tables that currently exist and gives each table's
 * entries their ids and names. Entries join their table through adopt, and ProtocolMap::add later
 * copies them into a map by id.
 */
#include "utils/protocol/module_table.h"

#include "engine/base/error.h"

namespace reef {
namespace {

/// Filled while the program's tables are constructed, before anything reads it.
std::vector<const ModuleTable*>& definedTables() {
    // Being local, the list is built on first use, whichever table is constructed first. It is
    // also complete before that table's constructor ends, so it outlives static tables, whose
    // destructors still erase from it.
    static std::vector<const ModuleTable*> tables;
    return tables;
}

}  // namespace

ModuleTable::ModuleTable(const ServerModule& module) : module_(module) {
    definedTables().push_back(this);
}

ModuleTable::~ModuleTable() {
    std::erase(definedTables(), this);
}

const std::vector<const ModuleTable*>& ModuleTable::defined() {
    return definedTables();
}

void ModuleTable::adopt(MessageDef& entry, std::uint8_t number, std::string_view name, const EntryDetails& details) {
    // The module takes the high byte and the number the low one: module 0x01 with number 0x03
    // gives 0x0103.
    entry.id = static_cast<MessageId>(module_.byte << 8 | number);
    entry.module = module_.name;
    entry.service = details.service.empty() ? module_.service : details.service;
    entry.name = name;
    entry.fullname = fmt::format("{}.{}", module_.name, name);
    entry.desc = details.desc.empty() ? name : details.desc;
    entry.log = details.log;
    // Only the address is kept, so an entry has to stay where it is for as long as its table is
    // read.
    entries_.push_back(&entry);
}

void ProtocolMap::add(const ModuleTable& table) {
    for (const MessageDef* entry : table.entries()) {
        // emplace does not replace an entry that is already there, so a false result means that
        // two messages claim one id.
        if (!protos.emplace(entry->id, *entry).second) {
            fail("had the same proto id[{:x}], name[{}]", entry->id, entry->name);
        }
    }
}

}  // namespace reef
