#include "struct_writer.h"

#include <fmt/core.h>
#include <google/protobuf/descriptor.h>

#include <set>
#include <stdexcept>

namespace reef::tools {
namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::FileDescriptor;

/// In the comment after a field: its absence means something, so it becomes a std::optional.
constexpr std::string_view OPTIONAL_MARK = "@optional";

[[noreturn]] void refuse(const std::string& name, std::string_view why) {
    throw std::runtime_error(fmt::format("{}: {}", name, why));
}

std::string valueType(const FieldDescriptor& field) {
    switch (field.cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32: return "std::int32_t";
        case FieldDescriptor::CPPTYPE_INT64: return "std::int64_t";
        case FieldDescriptor::CPPTYPE_DOUBLE: return "double";
        case FieldDescriptor::CPPTYPE_FLOAT: return "float";
        case FieldDescriptor::CPPTYPE_BOOL: return "bool";
        case FieldDescriptor::CPPTYPE_STRING: return "std::string";
        case FieldDescriptor::CPPTYPE_MESSAGE:
            return fmt::format("::reef::msg::{}::{}", field.message_type()->file()->package(),
                               field.message_type()->name());
        default: refuse(field.full_name(), "use int32 or int64 in place of enums and unsigned types");
    }
}

std::string defaultValue(const FieldDescriptor& field) {
    if (!field.has_default_value()) return "";
    switch (field.cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32: return fmt::format("{}", field.default_value_int32());
        case FieldDescriptor::CPPTYPE_INT64: return fmt::format("{}", field.default_value_int64());
        case FieldDescriptor::CPPTYPE_DOUBLE: return fmt::format("{}", field.default_value_double());
        case FieldDescriptor::CPPTYPE_FLOAT: return fmt::format("{:#}F", field.default_value_float());
        case FieldDescriptor::CPPTYPE_BOOL: return fmt::format("{}", field.default_value_bool());
        default: return fmt::format("R\"text({})text\"", field.default_value_string());
    }
}

bool absenceMatters(const FieldDescriptor& field) {
    google::protobuf::SourceLocation location;
    return field.GetSourceLocation(&location) && location.trailing_comments.find(OPTIONAL_MARK) != std::string::npos;
}

std::string member(const FieldDescriptor& field) {
    if (field.is_repeated()) return fmt::format("std::vector<{}> {}{{}};", valueType(field), field.name());
    if (absenceMatters(field)) return fmt::format("std::optional<{}> {}{{}};", valueType(field), field.name());
    return fmt::format("{} {}{{{}}};", valueType(field), field.name(), defaultValue(field));
}

std::string structFor(const Descriptor& message) {
    if (message.nested_type_count() > 0 || message.oneof_decl_count() > 0) {
        refuse(message.full_name(), "nested messages, maps and oneofs are not supported");
    }
    std::string members;
    std::string visits;
    for (int i = 0; i < message.field_count(); ++i) {
        members += fmt::format("    {}\n", member(*message.field(i)));
        visits += fmt::format("        visit(\"{0}\", self.{0});\n", message.field(i)->name());
    }
    return fmt::format(R"(struct {0} {{
{2}
    bool operator==(const {0}&) const = default;

    static constexpr std::string_view TYPE_NAME = "{1}";
    template <class Self, class Visit>
    static void forEachField([[maybe_unused]] Self& self, [[maybe_unused]] Visit&& visit) {{
{3}    }}
}};

)",
                       message.name(), message.full_name(), members, visits);
}

/// Appends a message after those of its file that it holds, since C++ wants them declared first.
void appendInOrder(const Descriptor& message, std::set<const Descriptor*>& written, std::string& text) {
    if (!written.insert(&message).second) return;
    for (int i = 0; i < message.field_count(); ++i) {
        const Descriptor* held = message.field(i)->message_type();
        if (held && held->file() == message.file()) appendInOrder(*held, written, text);
    }
    text += structFor(message);
}

}  // namespace

std::string headerName(const FileDescriptor& file) {
    return fmt::format("msg/{}.h", file.name().substr(0, file.name().rfind('.')));
}

std::string headerFor(const FileDescriptor& file) {
    std::string imports;
    for (int i = 0; i < file.dependency_count(); ++i) {
        imports += fmt::format("#include \"{}\"\n", headerName(*file.dependency(i)));
    }
    std::string structs;
    std::set<const Descriptor*> written;
    for (int i = 0; i < file.message_type_count(); ++i) appendInOrder(*file.message_type(i), written, structs);
    return fmt::format(R"(// Generated from proto/{0}. Do not edit.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

{2}
namespace reef::msg::{1} {{

{3}}}  // namespace reef::msg::{1}
)",
                       file.name(), file.package(), imports, structs);
}

}  // namespace reef::tools
