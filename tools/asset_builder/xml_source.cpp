/*
 * Parses a file and keeps its text beside the document, since placeAt counts the line breaks
 * before an offset.
 */
#include "asset_builder/xml_source.h"

#include <algorithm>

namespace reef::assets {

XmlSource::XmlSource(Path file) : file_(std::move(file)), text_(readBytes(file_)) {
    const auto result = document_.load_buffer(text_.data(), text_.size());
    if (!result) throw LocatedError(placeAt(result.offset) + ": " + result.description());
}

std::string XmlSource::placeAt(std::ptrdiff_t offset) const {
    const auto end = text_.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text_));
    return fmt::format("{}:{}", file_.string(), 1 + std::count(text_.begin(), end, '\n'));
}

}  // namespace reef::assets
