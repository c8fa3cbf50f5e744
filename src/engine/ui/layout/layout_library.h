#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/panel.h"

namespace reef {

class LayoutElement;
class StyleSet;
struct LayoutSource;

/// Turns layout files into widget trees; docs/layouts.md describes the format. Each file is parsed once. Every mistake
/// in one is an error that names the file and the line.
class LayoutLibrary {
public:
    /// Makes the node of an element. Its name, place, look and children are then seen to by the library.
    using Factory = std::function<Ref<Node>(const LayoutElement&)>;
    using Translator = std::function<std::string(std::string_view key)>;

    LayoutLibrary();
    ~LayoutLibrary();

    /// The file is looked up on the search paths, with its extension.
    Ref<Panel> load(std::string_view file);
    /// The image files that a layout file names, its styles and includes worked in; frames of sheets are left out.
    /// What to load ahead of the screen that it builds.
    std::vector<std::string> imagesOf(std::string_view file);
    /// The same from a text, which errors call `name`.
    Ref<Panel> parse(std::string_view xml, std::string_view name);
    /// Dresses a node that is made in code in the shared styles: `make<Button>(R"(<button style="button.main"/>)")`.
    template <class T>
    Ref<T> make(std::string_view element) {
        return std::dynamic_pointer_cast<T>(makeNode(element));
    }

    /// Replaces any factory that the tag had.
    void registerTag(std::string tag, Factory factory) { factories_[std::move(tag)] = std::move(factory); }
    /// Null for an unknown tag.
    const Factory* findTag(std::string_view tag) const;

    /// Without a translator a key stands for itself.
    void setTranslator(Translator translator) { translator_ = std::move(translator); }
    std::string translate(std::string_view key) const { return translator_ ? translator_(key) : std::string(key); }

private:
    const std::shared_ptr<const LayoutSource>& sourceOf(std::string_view file);
    std::shared_ptr<const LayoutSource> expand(std::string_view xml, std::string_view name);
    Ref<Node> makeNode(std::string_view element);

    std::map<std::string, Factory, std::less<>> factories_;
    std::map<std::string, std::shared_ptr<const LayoutSource>, std::less<>> parsed_;
    std::unique_ptr<StyleSet> styles_;
    Translator translator_;
};

LayoutLibrary& layouts();

}  // namespace reef
