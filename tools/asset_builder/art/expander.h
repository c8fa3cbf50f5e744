#pragma once

#include <functional>
#include <unordered_map>

#include "asset_builder/art/library.h"
#include "asset_builder/art/scope.h"

namespace reef::assets {

using ScopeVisitor = std::function<void(const Scope&)>;

/// Visits once for each number of a range such as "i=0..7", or just once for an empty one.
void forEachInRange(std::string_view range, const Scope& scope, const ScopeVisitor& visit);

/// The scope that an element's `defaults` and `with` open.
Scope scopeOf(pugi::xml_node element, const Scope& outer);

/// Whether an element's `if` lets it be drawn.
bool isWanted(pugi::xml_node element, const Scope& scope);

/// Text made safe for XML.
std::string escaped(std::string_view text);

/// Turns our SVG into plain SVG. Every part that is referred to is expanded with the parameters in force at the
/// reference and defined under a fresh id, so the result needs no other file and changes only when the picture does.
class Expander {
public:
    explicit Expander(const Library& library) : library_(library) {}

    /// An element's children.
    std::string content(const ArtFile& file, pugi::xml_node element, const Scope& scope);

    /// ` name="value"`.
    std::string attribute(const ArtFile& file, pugi::xml_attribute attribute, const Scope& scope);

    /// The parts that everything expanded so far refers to.
    const std::string& definitions() const { return definitions_; }

private:
    std::string repeated(const ArtFile& file, pugi::xml_node element, const Scope& scope);
    std::string single(const ArtFile& file, pugi::xml_node element, const Scope& scope);
    std::string define(const ArtFile& file, std::string_view reference, const Scope& scope);

    const Library& library_;
    std::unordered_map<std::string, std::string> ids_;
    std::string definitions_;
    int depth_ = 0;
};

}  // namespace reef::assets
