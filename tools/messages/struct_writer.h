#pragma once

#include <string>

namespace google::protobuf {
class FileDescriptor;
}

namespace reef::tools {

/// The C++ header of one .proto file: a plain struct for each message, with its fields listed by name for the codec.
/// Throws when the file uses something that the structs cannot express.
std::string headerFor(const google::protobuf::FileDescriptor& file);

/// The name of that header below the include root: "msg/mail.h" for "mail.proto".
std::string headerName(const google::protobuf::FileDescriptor& file);

}  // namespace reef::tools
