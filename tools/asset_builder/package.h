#pragma once

#include <functional>
#include <map>

#include "asset_builder/disk.h"

namespace reef::assets {

/// The files that the sources ask for. Installing them touches only what differs from the last run, which a manifest
/// remembers, and leaves alone whatever others have put in the same folder.
class Package {
public:
    using Maker = std::function<std::string()>;

    /// `key` changes whenever the bytes would; `source` is for messages. Fails when the name is taken or leads outside.
    void add(const std::string& name, std::string source, std::string key, Maker make);
    void addBytes(const std::string& name, std::string source, std::string bytes);

    /// Copies of the files beneath a folder, their names starting with `prefix`.
    void addCopies(const Path& folder, const std::string& prefix, std::string_view extension = {});

    /// Returns how many files were written.
    std::size_t install(const Path& folder, const Path& manifest) const;

private:
    struct Entry {
        std::string source;
        std::string key;
        Maker make;
    };

    std::map<std::string, Entry> entries_;
};

}  // namespace reef::assets
