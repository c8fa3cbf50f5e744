/*
 * Collects the files that a package should hold and brings a folder in line with them. add()
 * merely records a name, a key and a way to make the bytes. install() compares the keys with the
 * manifest of the last run, removes what is no longer asked for, and has the rest made in parallel
 * where it changed or went missing.
 */
#include "asset_builder/package.h"

#include "asset_builder/build_error.h"
#include "asset_builder/parallel.h"
#include "asset_builder/words.h"

namespace reef::assets {

namespace {

namespace fs = std::filesystem;

/// Keys by file name.
using Manifest = std::map<std::string, std::string>;

Manifest readManifest(const Path& file) {
    Manifest manifest;
    // Without a manifest nothing counts as installed, so everything becomes due.
    if (!fs::exists(file)) return manifest;
    for (const auto& line : wordsOf(readBytes(file), "\n")) {
        const auto fields = wordsOf(line, "\t");
        if (fields.size() == 2) manifest[fields[0]] = fields[1];
    }
    return manifest;
}

void writeManifest(const Path& file, const Manifest& manifest) {
    std::string text;
    for (const auto& [name, key] : manifest) text += fmt::format("{}\t{}\n", name, key);
    writeBytes(file, text);
}

}  // namespace

void Package::add(const std::string& name, std::string source, std::string key, Maker make) {
    // Paths compare part by part, so a//b equals its normal form a/b and needs a test of its own.
    if (Path(name).lexically_normal() != name || name.find("//") != name.npos || name.ends_with('/')) {
        throw LocatedError(fmt::format("{}: \"{}\" is not a plain file name", source, name));
    }
    if (const auto taken = entries_.find(name); taken != entries_.end()) {
        throw LocatedError(fmt::format("{}: {} is already made by {}", source, name, taken->second.source));
    }
    entries_[name] = {std::move(source), std::move(key), std::move(make)};
}

void Package::addBytes(const std::string& name, std::string source, std::string bytes) {
    // Hashed before the bytes are moved into the maker, which would leave nothing to hash.
    std::string key = hashOf(bytes);
    add(name, std::move(source), std::move(key), [bytes = std::move(bytes)] { return bytes; });
}

void Package::addCopies(const Path& folder, const std::string& prefix, std::string_view extension) {
    for (const Path& file : filesBeneath(folder, extension)) {
        addBytes(prefix + file.lexically_relative(folder).string(), file.string(), readBytes(file));
    }
}

std::size_t Package::install(const Path& folder, const Path& manifest) const {
    Manifest installed = readManifest(manifest);
    std::erase_if(installed, [&](const auto& line) {
        if (entries_.contains(line.first)) return false;
        // A file that is already gone is no error here.
        fs::remove(folder / line.first);
        return true;
    });

    std::vector<std::string> due;
    for (const auto& [name, entry] : entries_) {
        // Both are needed: a file deleted by hand is made again although its key has not changed.
        if (installed[name] == entry.key && fs::exists(folder / name)) continue;
        due.push_back(name);
        installed[name] = "unfinished";
    }
    // Noted before the work starts, so that a run that breaks off leaves no file unaccounted for.
    writeManifest(manifest, installed);

    // The due names are all different and the entries stay unchanged, so the threads need no lock.
    inParallel(due.size(), [&](std::size_t index) {
        const Entry& entry = entries_.at(due[index]);
        try {
            writeBytes(folder / due[index], entry.make());
        } catch (const BuildError& error) {
            fail("{}: {}", entry.source, error.what());
        }
    });
    // Reached only when all of them succeeded. After a failure inParallel() throws, the due names
    // keep their mark in the manifest, and the next run makes them again.
    for (const auto& name : due) installed[name] = entries_.at(name).key;
    writeManifest(manifest, installed);
    return due.size();
}

}  // namespace reef::assets
