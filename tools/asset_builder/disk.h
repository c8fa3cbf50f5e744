#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace reef::assets {

using Path = std::filesystem::path;

std::string readBytes(const Path& file);

/// Creates the folders on the way. Another process sees the old file or the new one, never a part of it.
void writeBytes(const Path& file, std::string_view bytes);

/// The files beneath a folder, sorted; all of them for an empty extension, none when there is no such folder.
std::vector<Path> filesBeneath(const Path& folder, std::string_view extension = {});

/// SHA-256 in hexadecimal.
std::string hashOf(std::string_view bytes);

}  // namespace reef::assets
