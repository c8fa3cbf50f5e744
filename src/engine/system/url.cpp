#include "engine/system/url.h"

#include <fmt/core.h>
#include <uriparser/Uri.h>

#include <charconv>

#include "engine/base/strings.h"

namespace reef {
namespace {

constexpr std::string_view UNRESERVED_MARKS = "-._~";
constexpr std::string_view URL_MARKS = "-._~:/?#[]@!$&'()*+,;=%";

/// Owns what the parser allocates. Its parts point into the parsed text, which must outlive it.
struct Uri : UriUriA {
    Uri() : UriUriA{} {}
    Uri(const Uri&) = delete;
    Uri& operator=(const Uri&) = delete;
    ~Uri() { uriFreeUriMembersA(this); }

    bool parse(const std::string& text) { return uriParseSingleUriA(this, text.c_str(), nullptr) == URI_SUCCESS; }
};

std::string encodeAllBut(std::string_view marks, std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        const bool isPlain = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (isPlain || marks.find(c) != marks.npos) {
            encoded += c;
        } else {
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

std::optional<std::string> textOf(const UriTextRangeA& range) {
    if (!range.first) return std::nullopt;
    return std::string(range.first, range.afterLast);
}

std::optional<Url> toUrl(const Uri& uri) {
    Url url{.scheme = toLower(textOf(uri.scheme).value_or("")),
            .host = textOf(uri.hostText).value_or(""),
            .query = textOf(uri.query),
            .fragment = textOf(uri.fragment)};
    if (url.scheme.empty() || url.host.empty()) return std::nullopt;
    if (uri.portText.first != uri.portText.afterLast) {
        url.port = parseNumber<std::uint16_t>(*textOf(uri.portText));
        if (!url.port) return std::nullopt;
    }
    for (const UriPathSegmentA* segment = uri.pathHead; segment; segment = segment->next) {
        url.path += '/' + textOf(segment->text).value_or("");
    }
    return url;
}

std::string queryAndFragmentOf(const Url& url) {
    return (url.query ? '?' + *url.query : "") + (url.fragment ? '#' + *url.fragment : "");
}

}  // namespace

std::optional<Url> Url::parse(std::string_view text) {
    const std::string encoded = encodeAllBut(URL_MARKS, text);
    Uri uri;
    return uri.parse(encoded) ? toUrl(uri) : std::nullopt;
}

std::optional<Url> Url::resolve(std::string_view reference) const {
    const std::string baseText = toString();
    const std::string referenceText = encodeAllBut(URL_MARKS, reference);
    Uri base;
    Uri relative;
    Uri resolved;
    if (!base.parse(baseText) || !relative.parse(referenceText)) return std::nullopt;
    if (uriAddBaseUriA(&resolved, &relative, &base) != URI_SUCCESS) return std::nullopt;
    return toUrl(resolved);
}

std::string Url::hostText() const {
    return host.find(':') == host.npos ? host : '[' + host + ']';
}

std::string Url::target() const {
    return (path.empty() ? "/" : path) + queryAndFragmentOf(*this);
}

std::string Url::toString() const {
    return scheme + "://" + hostText() + (port ? ':' + std::to_string(*port) : "") + path + queryAndFragmentOf(*this);
}

std::string percentEncode(std::string_view text) {
    return encodeAllBut(UNRESERVED_MARKS, text);
}

std::string percentDecode(std::string_view text) {
    constexpr int HEX = 16;
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = 0;
        const char* digits = text.data() + i + 1;
        if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, HEX).ptr == digits + 2) {
            decoded += static_cast<char>(byte);
            i += 2;
        } else {
            decoded += text[i] == '+' ? ' ' : text[i];
        }
    }
    return decoded;
}

std::string encodeForm(const FormFields& fields) {
    std::string text;
    for (const auto& [name, value] : fields) {
        if (!text.empty()) text += '&';
        text += percentEncode(name) + '=' + percentEncode(value);
    }
    return text;
}

FormFields decodeForm(std::string_view text) {
    FormFields fields;
    for (const std::string_view field : split(text, '&')) {
        if (field.empty()) continue;
        const std::size_t equals = field.find('=');
        fields.emplace_back(percentDecode(field.substr(0, equals)),
                            equals == field.npos ? "" : percentDecode(field.substr(equals + 1)));
    }
    return fields;
}

}  // namespace reef
