/*
 * Finds the element that a reference means. An ArtFile indexes its ids once, when it is made; the
 * Library opens files on demand, keeps them, and loads everything under "shared" at the start.
 * resolve() combines the two.
 */
#include "asset_builder/art/library.h"

namespace reef::assets {

ArtFile::ArtFile(Path file) : XmlSource(std::move(file)) {
    index(root());
}

pugi::xml_node ArtFile::find(std::string_view id) const {
    const auto found = elements_.find(id);
    return found == elements_.end() ? pugi::xml_node() : found->second;
}

void ArtFile::index(pugi::xml_node element) {
    // The keys are views into the loaded document, which the base class keeps. A variant's
    // attributes are parameters, so its `id` names no part and may repeat.
    const std::string_view id = element.attribute("id").value();
    const bool isPart = !id.empty() && element.name() != std::string_view("variant");
    if (isPart && !elements_.emplace(id, element).second) at(element, [&] { fail("the id {} is used twice", id); });
    for (const auto child : element.children()) index(child);
}

Library::Library(Path folder) : folder_(std::move(folder)) {
    // These pointers stay good because files_ holds each file by unique_ptr and drops none.
    for (const Path& file : filesBeneath(folder_ / "shared", ".svg")) shared_.push_back(&open(file));
}

const ArtFile& Library::open(const Path& file) const {
    // Held while the file is read, so a second thread that wants it waits and gets the same
    // object. If reading fails the entry stays null, and the next call tries again.
    const std::lock_guard lock(mutex_);
    auto& opened = files_[file];
    if (!opened) opened = std::make_unique<ArtFile>(file);
    return *opened;
}

// "#sun" is sought in the file itself and then in the shared ones, so a file's own id hides a
// shared one. "trees/oak.svg#leaf" is sought only in that file, with its path taken from the art
// folder. An id in two shared files fails instead of depending on their order.
Part Library::resolve(std::string_view reference, const ArtFile& from) const {
    const std::size_t mark = reference.find('#');
    if (mark == reference.npos) fail("\"{}\" names no id", reference);
    const std::string_view id = reference.substr(mark + 1);
    const ArtFile& file = mark == 0 ? from : open(folder_ / reference.substr(0, mark));
    if (const auto element = file.find(id)) return {&file, element};

    std::vector<Part> found;
    for (const ArtFile* shared : shared_) {
        if (const auto element = shared->find(id); element && mark == 0) found.push_back({shared, element});
    }
    if (found.empty()) fail("there is no {}", reference);
    if (found.size() > 1) {
        fail("{} is in both {} and {}", reference, found[0].file->file().string(), found[1].file->file().string());
    }
    return found[0];
}

}  // namespace reef::assets
