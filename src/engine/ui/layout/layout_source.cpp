/*
 * Parses XML with pugixml and copies it into a tree of immutable elements that no longer depends
 * on the XML document. The reader first notes where the lines end, then walks the nodes and turns
 * their offsets into the "file:line" marks that elements and errors carry.
 */
#include "engine/ui/layout/layout_source.h"

#include <algorithm>
#include <pugixml.hpp>

#include "engine/base/error.h"

namespace reef {
namespace {

constexpr int MAX_DEPTH = 64;

class SourceReader {
public:
    SourceReader(std::string_view xml, std::string_view file) : file_(file) {
        for (std::size_t i = 0; i < xml.size(); ++i) {
            if (xml[i] == '\n') lineEnds_.push_back(static_cast<std::ptrdiff_t>(i));
        }
    }

    std::string where(std::ptrdiff_t offset) const {
        return fmt::format("{}:{}", file_, std::ranges::lower_bound(lineEnds_, offset) - lineEnds_.begin() + 1);
    }

    LayoutSourcePtr read(pugi::xml_node node, int depth = 0) const {
        LayoutSource source{.tag = node.name(), .where = where(node.offset_debug())};
        // With pugixml's default flags, comments and blank text between elements make no nodes, so
        // they do not end up here.
        if (node.type() != pugi::node_element) fail("{}: loose text; words belong in an attribute", source.where);
        if (depth > MAX_DEPTH) fail("{}: elements are nested too deeply", source.where);
        for (const pugi::xml_attribute attribute : node.attributes()) {
            // pugixml accepts a repeated attribute, so the failed insert is what reveals it.
            const bool added = source.attributes.insert({attribute.name(), {attribute.value(), source.where}}).second;
            if (!added) fail("{}: \"{}\" is given twice", source.where, attribute.name());
        }
        for (const pugi::xml_node child : node.children()) source.children.push_back(read(child, depth + 1));
        return std::make_shared<const LayoutSource>(std::move(source));
    }

private:
    std::string_view file_;
    std::vector<std::ptrdiff_t> lineEnds_;
};

}  // namespace

std::string_view LayoutSource::value(std::string_view name) const {
    const auto found = attributes.find(name);
    return found != attributes.end() ? std::string_view(found->second.value) : std::string_view();
}

LayoutSourcePtr parseLayoutSource(std::string_view xml, std::string_view file) {
    const SourceReader reader(xml, file);
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
    if (!result) fail("{}: {}", reader.where(result.offset), result.description());
    return reader.read(document.document_element());
}

// A run of separators counts as one, so "10, 20" gives two words and an empty value gives none.
// The words are views into the value, which must outlive them.
std::vector<std::string_view> wordsOf(std::string_view value) {
    constexpr std::string_view SEPARATORS = " ,\t\n";
    std::vector<std::string_view> words;
    for (std::size_t start = value.find_first_not_of(SEPARATORS); start != std::string_view::npos;) {
        const std::size_t end = value.find_first_of(SEPARATORS, start);
        words.push_back(value.substr(start, end - start));
        start = value.find_first_not_of(SEPARATORS, end);
    }
    return words;
}

}  // namespace reef
