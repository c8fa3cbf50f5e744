#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace reef {

/// One value of an XML property list; a dictionary holds further ones. Asking for what is not there, or is of another
/// kind, is an error that names the file and line.
class Property {
public:
    /// The top dictionary of the file of that name. A missing or malformed file is an error.
    static Property load(std::string_view file);

    /// This value's key in its dictionary.
    const std::string& key() const { return key_; }
    const std::vector<Property>& entries() const { return entries_; }
    const Property* find(std::string_view key) const;
    const Property& operator[](std::string_view key) const;

    const std::string& text() const { return text_; }
    float number() const;
    float number(std::string_view key, float fallback) const;
    bool flag(std::string_view key) const;

    /// Raises an error about this value.
    [[noreturn]] void reject(std::string_view reason) const;

private:
    friend class PropertyReader;

    std::shared_ptr<const std::string> file_;
    int line_ = 0;
    std::string key_;
    std::string text_;
    std::vector<Property> entries_;
};

}  // namespace reef
