#include "main/code_package.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <memory>
#include <stdexcept>

#include <dlfcn.h>
#include <fmt/format.h>
#include <sys/mman.h>
#include <unistd.h>
#include <zip.h>

namespace reef {
namespace {

constexpr const char* LIBRARY_NAME = "libgame.so";

/// The library's bytes. Reading to the end also checks them against the archive's checksum.
std::string unpackLibrary(const std::string& packagePath) {
    const std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open(packagePath.c_str(), ZIP_RDONLY, nullptr),
                                                                 zip_discard);
    if (!archive) throw std::runtime_error("it is not a zip archive");
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen(archive.get(), LIBRARY_NAME, 0),
                                                                   zip_fclose);
    if (!entry) throw std::runtime_error(fmt::format("it holds no {}", LIBRARY_NAME));

    std::string library;
    std::array<char, 65536> piece{};
    while (const zip_int64_t length = zip_fread(entry.get(), piece.data(), piece.size())) {
        if (length < 0) throw std::runtime_error(zip_file_strerror(entry.get()));
        library.append(piece.data(), static_cast<std::size_t>(length));
    }
    return library;
}

/// The dynamic loader knows libraries by path and would hand back an earlier one for a path that it has seen. The
/// descriptor is therefore never closed, which keeps its number, and so its path, from being used again.
std::string pathOfOwn(std::string_view library) {
    const int descriptor = memfd_create(LIBRARY_NAME, MFD_CLOEXEC);
    if (descriptor < 0) throw std::runtime_error(std::strerror(errno));
    while (!library.empty()) {
        const ssize_t written = write(descriptor, library.data(), library.size());
        if (written < 0) throw std::runtime_error(std::strerror(errno));
        library.remove_prefix(static_cast<std::size_t>(written));
    }
    return fmt::format("/proc/{}/fd/{}", getpid(), descriptor);
}

ReefshotEntry* load(const std::string& packagePath) {
    void* library = dlopen(pathOfOwn(unpackLibrary(packagePath)).c_str(), RTLD_NOW | RTLD_LOCAL);
    void* entry = library ? dlsym(library, REEFSHOT_ENTRY_NAME) : nullptr;
    if (!entry) throw std::runtime_error(dlerror());
    return reinterpret_cast<ReefshotEntry*>(entry);
}

}  // namespace

ReefshotEntry* loadCodePackage(const std::vector<std::string>& searchPaths) {
    for (const std::string& folder : searchPaths) {
        const std::string path = folder + CODE_PACKAGE_NAME;
        if (access(path.c_str(), F_OK) != 0) continue;
        try {
            return load(path);
        } catch (const std::runtime_error& error) {
            fmt::print(stderr, "The code package {} cannot be loaded: {}\n", path, error.what());
        }
    }
    return nullptr;
}

}  // namespace reef
