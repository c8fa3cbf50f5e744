/*
 * Reads a serialized set of protobuf file descriptors and writes a C++ header for each file in it
 * beneath the include root. Failures arrive in main as exceptions and end the program with 1; a
 * wrong number of arguments gives 2.
 */
#include <fmt/core.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "struct_writer.h"

namespace {

// A file that cannot be opened reads as empty, so writeIfChanged goes on to create a missing
// header.
std::string contentOf(const std::filesystem::path& path) {
    std::ostringstream content;
    content << std::ifstream(path, std::ios::binary).rdbuf();
    return content.str();
}

/// An unchanged header keeps its time stamp, so that only the users of a changed message are compiled again.
void writeIfChanged(const std::filesystem::path& path, const std::string& text) {
    if (contentOf(path) == text) return;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    // Flushing here brings a full disk to light, as the stream's destructor would swallow the
    // error.
    if (!(file << text).flush()) throw std::runtime_error("cannot write " + path.string());
}

void generate(const std::filesystem::path& descriptorSet, const std::filesystem::path& includeRoot) {
    google::protobuf::FileDescriptorSet sources;
    // Empty input parses as a set without files, so that case needs its own test.
    if (!sources.ParseFromString(contentOf(descriptorSet)) || sources.file().empty()) {
        throw std::runtime_error("cannot read " + descriptorSet.string());
    }
    google::protobuf::DescriptorPool pool;
    for (const auto& source : sources.file()) {
        // The pool resolves imports among the files already built, so the set must list a file
        // after those it imports.
        const auto* file = pool.BuildFile(source);
        if (!file) throw std::runtime_error("cannot build " + source.name());
        writeIfChanged(includeRoot / reef::tools::headerName(*file), reef::tools::headerFor(*file));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: message_structs DESCRIPTOR_SET INCLUDE_ROOT\n");
        return 2;
    }
    try {
        generate(argv[1], argv[2]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "message_structs: {}\n", error.what());
        return 1;
    }
}
