#pragma once

#include <map>
#include <memory>
#include <mutex>

#include "asset_builder/xml_source.h"

namespace reef::assets {

/// An art source, with its elements by id.
class ArtFile : public XmlSource {
public:
    explicit ArtFile(Path file);

    /// A null node when there is none.
    pugi::xml_node find(std::string_view id) const;

private:
    void index(pugi::xml_node element);

    std::map<std::string_view, pugi::xml_node> elements_;
};

/// Something that a drawing refers to: a shape, a gradient, a clip or a filter.
struct Part {
    const ArtFile* file;
    pugi::xml_node element;
};

/// The art folder. It reads each file once, when it is first needed, and may be used from many threads.
class Library {
public:
    explicit Library(Path folder);

    const ArtFile& open(const Path& file) const;

    /// What "#id" or "path.svg#id" means in a file.
    Part resolve(std::string_view reference, const ArtFile& from) const;

private:
    Path folder_;
    std::vector<const ArtFile*> shared_;
    mutable std::mutex mutex_;
    mutable std::map<Path, std::unique_ptr<ArtFile>> files_;
};

}  // namespace reef::assets
