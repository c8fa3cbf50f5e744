/*
 * Turns an XML property list into a tree of values that each know their file and line, and answers
 * typed questions about them. The reader goes through the document depth first and asks for the
 * line of each node as it meets it, which moves one line counter forward through the text.
 * Questions that a value cannot answer end in `reject`, which puts the file and line before the
 * reason.
 */
#include "engine/render/property_list.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <pugixml.hpp>

#include "engine/base/error.h"
#include "engine/system/files.h"

namespace reef {

/// Turns the XML of one file into properties, in document order so that lines are counted only once.
class PropertyReader {
public:
    PropertyReader(std::string_view file, std::string_view text)
        : file_(std::make_shared<std::string>(file)), text_(text) {}

    Property read() {
        pugi::xml_document document;
        const pugi::xml_parse_result parsed = document.load_buffer(text_.data(), text_.size());
        if (!parsed) at(parsed.offset).reject(parsed.description());
        const pugi::xml_node top = document.child("plist").child("dict");
        if (!top) at(0).reject("not a property list");
        return read(top, 0);
    }

private:
    static constexpr int MAX_DEPTH = 16;

    Property read(const pugi::xml_node& node, int depth) {
        Property property = at(node.offset_debug());
        const std::string_view kind = node.name();
        if (depth > MAX_DEPTH) property.reject("nested too deeply");
        // An element `<true/>` or `<false/>` has no text, so its name stands in for it; `flag`
        // compares against that.
        property.text_ = kind == "true" || kind == "false" ? kind : node.child_value();
        for (const pugi::xml_node& key : node.children("key")) {
            // The value is whatever follows the key directly, so a key at the end or before
            // another key is an error.
            const pugi::xml_node value = key.next_sibling();
            if (!value || std::string_view(value.name()) == "key") at(key.offset_debug()).reject("a key has no value");
            property.entries_.push_back(read(value, depth + 1));
            property.entries_.back().key_ = key.child_value();
        }
        return property;
    }

    Property at(std::ptrdiff_t offset) {
        const auto end = std::clamp<std::ptrdiff_t>(offset, counted_, std::ssize(text_));
        line_ += static_cast<int>(std::count(text_.begin() + counted_, text_.begin() + end, '\n'));
        counted_ = end;
        Property property;
        property.file_ = file_;
        property.line_ = line_;
        return property;
    }

    std::shared_ptr<const std::string> file_;
    std::string_view text_;
    std::ptrdiff_t counted_ = 0;
    int line_ = 1;
};

Property Property::load(std::string_view file) {
    const auto text = files().read(file);
    if (!text) fail("cannot read {}", file);
    return PropertyReader(file, *text).read();
}

// The first of several equal keys wins. The pointer leads into this property's own entries and
// lasts no longer than they do.
const Property* Property::find(std::string_view key) const {
    const auto entry = std::ranges::find(entries_, key, &Property::key_);
    return entry == entries_.end() ? nullptr : &*entry;
}

const Property& Property::operator[](std::string_view key) const {
    const Property* entry = find(key);
    if (!entry) reject(std::string(key) + " is missing");
    return *entry;
}

float Property::number() const {
    float value = 0;
    const char* end = text_.data() + text_.size();
    const auto [stop, error] = std::from_chars(text_.data(), end, value);
    // The whole text must be used up, which refuses "12px" and an empty text. "inf" and "nan" do
    // parse, hence the last test.
    if (error != std::errc() || stop != end || !std::isfinite(value)) reject(key_ + " is not a number");
    return value;
}

float Property::number(std::string_view key, float fallback) const {
    const Property* entry = find(key);
    return entry ? entry->number() : fallback;
}

// A missing key counts as false, but any text other than the two words is an error.
bool Property::flag(std::string_view key) const {
    const Property* entry = find(key);
    if (entry && entry->text_ != "true" && entry->text_ != "false")
        entry->reject(entry->key_ + " is not true or false");
    return entry && entry->text_ == "true";
}

void Property::reject(std::string_view reason) const {
    fail("{}:{}: {}", *file_, line_, reason);
}

}  // namespace reef
