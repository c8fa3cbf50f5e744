#pragma once

#include <pugixml.hpp>

#include "asset_builder/build_error.h"
#include "asset_builder/disk.h"

namespace reef::assets {

/// A parsed XML file that can say on which line each of its elements stands.
class XmlSource {
public:
    explicit XmlSource(Path file);

    const Path& file() const { return file_; }
    pugi::xml_node root() const { return document_.document_element(); }

    /// "FILE:LINE".
    std::string placeOf(pugi::xml_node element) const { return placeAt(element.offset_debug()); }

    /// Runs `work`, blaming the element for a failure that nothing nearer to it has claimed.
    template <typename Work>
    auto at(pugi::xml_node element, Work work) const {
        try {
            return work();
        } catch (const LocatedError&) {
            throw;
        } catch (const BuildError& error) {
            throw LocatedError(placeOf(element) + ": " + error.what());
        }
    }

private:
    std::string placeAt(std::ptrdiff_t offset) const;

    Path file_;
    std::string text_;
    pugi::xml_document document_;
};

}  // namespace reef::assets
