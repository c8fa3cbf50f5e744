/*
 * Turns layout text into node trees: the text is parsed, expanded against the shared styles and
 * handed to the node builder. The expanded source of a file is kept by name for load and imagesOf,
 * so each load builds a new tree from the same source. Shared styles are read at the first
 * expansion and then kept; parse and makeNode use them too but do not store what they expand.
 */
#include "engine/ui/layout/layout_library.h"

#include <set>

#include "engine/base/error.h"
#include "engine/system/files.h"
#include "engine/ui/layout/layout_builder.h"
#include "engine/ui/layout/layout_expander.h"
#include "engine/ui/layout/standard_tags.h"

namespace reef {
namespace {

constexpr const char* STYLE_FOLDER = "styles/";

std::unique_ptr<StyleSet> readSharedStyles() {
    // By name, so that a file which an update replaces is read once.
    std::set<std::string> names;
    for (const std::string& path : files().searchPaths()) {
        if (!files().isDirectory(path + STYLE_FOLDER)) continue;
        for (const std::string& file : files().list(path + STYLE_FOLDER)) {
            if (file.ends_with(".xml")) names.insert(STYLE_FOLDER + file);
        }
    }
    auto styles = std::make_unique<StyleSet>();
    for (const std::string& name : names) styles->addFrom(*parseLayoutSource(files().read(name).value_or(""), name));
    return styles;
}

// Goes by the ending of the value, not by the attribute's name, so pictures under "pressed" or
// "track" are found as well.
void collectImages(const LayoutSource& element, std::set<std::string>& images) {
    for (const auto& [name, attribute] : element.attributes) {
        const std::string& value = attribute.value;
        const bool isImage = value.ends_with(".png") || value.ends_with(".jpg");
        if (isImage && !images.contains(value) && files().exists(value)) images.insert(value);
    }
    for (const auto& child : element.children) collectImages(*child, images);
}

// The cast is unchecked. Expansion accepts only a root tagged "layout", so whatever factory is
// registered for that tag must make a Panel.
Ref<Panel> buildRoot(const LayoutSourcePtr& source) {
    return std::static_pointer_cast<Panel>(buildLayoutNode(source));
}

}  // namespace

LayoutLibrary::LayoutLibrary() {
    registerStandardTags(*this);
}

// Defined here, where StyleSet is a complete type, as the unique_ptr to it requires.
LayoutLibrary::~LayoutLibrary() = default;

const LayoutSourcePtr& LayoutLibrary::sourceOf(std::string_view file) {
    auto found = parsed_.find(file);
    if (found == parsed_.end()) {
        const auto xml = files().read(file);
        if (!xml) fail("there is no layout file \"{}\"", file);
        found = parsed_.emplace(file, expand(*xml, file)).first;
    }
    return found->second;
}

Ref<Panel> LayoutLibrary::load(std::string_view file) {
    return buildRoot(sourceOf(file));
}

std::vector<std::string> LayoutLibrary::imagesOf(std::string_view file) {
    std::set<std::string> images;
    collectImages(*sourceOf(file), images);
    return {images.begin(), images.end()};
}

Ref<Panel> LayoutLibrary::parse(std::string_view xml, std::string_view name) {
    return buildRoot(expand(xml, name));
}

Ref<Node> LayoutLibrary::makeNode(std::string_view element) {
    // The wrapping root lets the text go through the same expansion as a file. A "for" that yields
    // two elements fails the count below.
    const LayoutSourcePtr root = expand(fmt::format("<layout>{}</layout>", element), element);
    if (root->children.size() != 1) fail("\"{}\" is not one element", element);
    return buildLayoutNode(root->children.front());
}

const LayoutLibrary::Factory* LayoutLibrary::findTag(std::string_view tag) const {
    const auto found = factories_.find(tag);
    return found != factories_.end() ? &found->second : nullptr;
}

LayoutSourcePtr LayoutLibrary::expand(std::string_view xml, std::string_view name) {
    if (!styles_) styles_ = readSharedStyles();
    return expandLayout(*parseLayoutSource(xml, name), *styles_);
}

}  // namespace reef
