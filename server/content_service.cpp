/*
 * Answers web requests under the content root with files from the configured folder. A request's
 * path is checked and its file read whole; then a range header that parses selects a part, and
 * otherwise the full file goes out.
 */
#include "server/content_service.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

#include "engine/base/strings.h"
#include "engine/system/files.h"

namespace reef::server {
namespace {

const FeatureRegistration<ContentService> registration;

constexpr std::string_view CONTENT_ROOT = "/content/";

struct ByteRange {
    std::size_t first;
    std::size_t last;
};

/// Nothing for a header that is absent or of another form, which HTTP lets a server ignore.
std::optional<ByteRange> parseRange(std::string_view header) {
    constexpr std::string_view UNIT = "bytes=";
    if (!header.starts_with(UNIT)) return std::nullopt;
    const auto bounds = split(header.substr(UNIT.size()), '-');
    // "bytes=0-99,200-299" splits into three pieces, so a list of ranges counts as no range and
    // gets the whole file.
    if (bounds.size() != 2) return std::nullopt;
    const auto first = parseNumber<std::size_t>(bounds[0]);
    // An open end becomes the largest number, which `partOf` cuts to the file's last byte.
    const auto last = bounds[1].empty() ? std::numeric_limits<std::size_t>::max() : parseNumber<std::size_t>(bounds[1]);
    if (!first || !last || *last < *first) return std::nullopt;
    return ByteRange{*first, *last};
}

HttpResponse partOf(const std::string& file, ByteRange range) {
    // An empty file always ends here, which keeps `file.size() - 1` below from wrapping around.
    if (range.first >= file.size()) {
        return {HTTP_RANGE_NOT_SATISFIABLE, {}, {{"Content-Range", fmt::format("bytes */{}", file.size())}}};
    }
    // Both ends are inclusive: "bytes=4-" on a 10-byte file gives last = 9, six bytes and "bytes
    // 4-9/10".
    const std::size_t last = std::min(range.last, file.size() - 1);
    return {HTTP_PARTIAL_CONTENT,
            file.substr(range.first, last - range.first + 1),
            {{"Content-Range", fmt::format("bytes {}-{}/{}", range.first, last, file.size())}}};
}

}  // namespace

ContentService::ContentService(LocalServer& server) : Feature(server) {
    route(std::string(CONTENT_ROOT), &ContentService::serve);
}

std::string ContentService::url() const {
    return web().url().append(CONTENT_ROOT.substr(1));
}

HttpResponse ContentService::serve(const HttpRequest& request) const {
    // Needs a path that begins with the root, as the route provides; `substr` throws on a shorter
    // one.
    const std::string name = request.path.substr(CONTENT_ROOT.size());
    if (options().contentPath.empty() || !isSafeRelativePath(name)) return {HTTP_NOT_FOUND};
    auto file = readFile(options().contentPath + "/" + name);
    if (!file) return {HTTP_NOT_FOUND};
    if (const auto range = parseRange(request.header("range"))) return partOf(*file, *range);
    return {HTTP_OK, std::move(*file)};
}

}  // namespace reef::server
