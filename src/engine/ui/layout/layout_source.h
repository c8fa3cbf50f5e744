#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace reef {

/// An element of a layout or style file, as written or with its styles, includes and repeats worked in.
struct LayoutSource {
    struct Attribute {
        std::string value;
        /// "file:line".
        std::string where;
        /// A style serves many kinds of element, so what it sets may go unused.
        bool fromStyle = false;
    };
    using Attributes = std::map<std::string, Attribute, std::less<>>;

    std::string tag;
    std::string where;
    Attributes attributes;
    /// The sheets that its pictures are in.
    std::vector<std::string> sheets;
    std::vector<std::shared_ptr<const LayoutSource>> children;

    /// Empty for an attribute that it does not have.
    std::string_view value(std::string_view name) const;
};

using LayoutSourcePtr = std::shared_ptr<const LayoutSource>;

/// The root element of an XML text. An error names `file` and the line.
LayoutSourcePtr parseLayoutSource(std::string_view xml, std::string_view file);

/// The parts of a value between spaces or commas.
std::vector<std::string_view> wordsOf(std::string_view value);

}  // namespace reef
