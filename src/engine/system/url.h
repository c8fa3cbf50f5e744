#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace reef {

/// An absolute URL in its parts, which stay percent-encoded.
struct Url {
    std::string scheme;  ///< In lower case.
    std::string host;    ///< An IPv6 address without its brackets.
    std::optional<std::uint16_t> port;
    std::string path;
    std::optional<std::string> query;
    std::optional<std::string> fragment;

    /// Nothing without a scheme or a host. Bytes that no URL may hold (spaces, line breaks, UTF-8) are encoded.
    static std::optional<Url> parse(std::string_view text);

    /// Where a reference, such as a redirect's location, leads from here.
    std::optional<Url> resolve(std::string_view reference) const;

    /// The host as a URL writes it: an IPv6 address in brackets.
    std::string hostText() const;
    /// The path ("/" at least) with query and fragment.
    std::string target() const;
    std::string toString() const;
    bool isWeb() const { return scheme == "http" || scheme == "https"; }
};

using FormFields = std::vector<std::pair<std::string, std::string>>;

/// Encodes every byte but letters, digits and "-._~".
std::string percentEncode(std::string_view text);
/// Reads "+" as a space, as forms write it. A "%" without two hex digits stays as it is.
std::string percentDecode(std::string_view text);

/// "a=1&b=2", for a query or a form body.
std::string encodeForm(const FormFields& fields);
FormFields decodeForm(std::string_view text);

}  // namespace reef
