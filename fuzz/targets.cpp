#include "fuzz/targets.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "app/utils/markup_parser.h"
#include "engine/base/error.h"
#include "utils/bezier_utils.h"
#include "utils/http/http_reply_reader.h"
#include "utils/protocol/frames.h"
#include "utils/update_manager/manifest.h"

namespace reef::fuzz {
namespace {

void require(bool holds, std::string_view rule) {
    if (!holds) fail("broken: {}", rule);
}

/// A stream reader must make the same of its bytes however they are cut. `read` sums up what it made of them.
template <class Read>
void requireSameInPieces(std::string_view input, Read read) {
    require(read(input, input.size()) == read(input, 1 + input.size() % 7), "the cutting of a stream does not matter");
}

void frames(std::string_view input) {
    requireSameInPieces(input, [](std::string_view bytes, std::size_t pieceSize) {
        FrameReader reader;
        std::string summary;
        for (std::size_t at = 0; at < bytes.size(); at += pieceSize) {
            reader.append(bytes.substr(at, pieceSize));
            while (const auto frame = reader.next()) {
                summary += fmt::format("{}:{}:", frame->id, frame->payload.size());
                if (const auto response = readResponse(frame->payload)) summary += response->body;
                if (const auto request = readRequest(frame->payload)) summary += request->body;
            }
        }
        return summary;
    });
}

void httpReply(std::string_view input) {
    requireSameInPieces(input, [](std::string_view bytes, std::size_t pieceSize) {
        std::string body;
        HttpReplyReader reader({[](int, const HttpHeaders&) { return true; },
                                [&](std::string_view piece) { return body += piece, true; }});
        for (std::size_t at = 0; at < bytes.size(); at += pieceSize) reader.feed(bytes.substr(at, pieceSize));
        reader.finish();
        require(reader.result().has_value(), "a closed reply has a status");
        return std::pair(*reader.result(), body);
    });
}

void markup(std::string_view input) {
    markup_parser::parse(input);
    const std::string escaped = escapeMarkup(input);
    require(unescapeMarkup(escaped) == unescapeMarkup(input), "escaping can be undone");
    require(markup_parser::parse(escaped).size() <= 1, "escaped text holds no tags");
}

void pathText(std::string_view input) {
    for (const PathSegment& segment : parsePath(input).value_or(std::vector<PathSegment>())) {
        Bezier curve(segment.points, segment.time, false);
        for (const double share : {0.0, 0.01, 0.5, 0.99, 1.0}) {
            const Vec2 point = curve.getPoint(segment.time * share).point;
            require(std::isfinite(point.x) && std::isfinite(point.y), "a fish is always somewhere");
        }
    }
}

void manifest(std::string_view input) {
    const auto read = Manifest::parse(input);
    if (!read) return;
    read->needsNewerPackageThan(*read);
    require(Manifest::parse(read->dump()).has_value(), "a journal can be read back");
    if (!read->isInstallable()) return;
    for (const auto& [key, asset] : read->assets) {
        const std::string path = "/" + asset.savePath + "/";
        require(!path.starts_with("//") && path.find("/../") == std::string::npos, "files stay below the root");
    }
}

}  // namespace

std::span<const Target> targets() {
    static constexpr std::array<Target, 5> ALL{{{"frames", frames},
                                                {"http_reply", httpReply},
                                                {"markup", markup},
                                                {"path_text", pathText},
                                                {"manifest", manifest}}};
    return ALL;
}

}  // namespace reef::fuzz
