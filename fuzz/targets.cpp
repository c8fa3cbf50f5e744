/*
 * Feeds arbitrary bytes to the program's parsers and checks rules that must hold for whatever they
 * accept: cutting a stream changes nothing, written data reads back the same, and sizes and
 * amounts stay in range. The functions share no state, and each gets the whole input. A refused
 * input is an allowed outcome, a failed require is not. The table in targets() gives the functions
 * the names by which they are chosen.
 */
#include "fuzz/targets.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>

#include "app/controllers/sdk/sdk_records.h"
#include "app/models/fund/fund_records.h"
#include "app/utils/markup_parser.h"
#include "engine/base/error.h"
#include "engine/render/image.h"
#include "server/record_json.h"
#include "server/role_store.h"
#include "utils/bezier_utils.h"
#include "utils/data_table.h"
#include "utils/http/http_reply_reader.h"
#include "utils/json.h"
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
    // Reads the input once as a single piece and once in pieces of 1 to 7 bytes: 20 bytes give 1 +
    // 20 % 7 = 7, so pieces of 7, 7 and 6. The size follows from the input, so a failure can be
    // repeated. An empty input makes the first size 0, which is harmless only while the readers
    // loop over the bytes.
    require(read(input, input.size()) == read(input, 1 + input.size() % 7), "the cutting of a stream does not matter");
}

void frames(std::string_view input) {
    requireSameInPieces(input, [](std::string_view bytes, std::size_t pieceSize) {
        FrameReader reader;
        std::string summary;
        for (std::size_t at = 0; at < bytes.size(); at += pieceSize) {
            reader.append(bytes.substr(at, pieceSize));
            // One piece may complete several frames or none, so the reader is drained after each
            // append.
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
        // An empty input goes straight to finish, so even a reply without a byte must have a
        // result. The next line relies on it.
        require(reader.result().has_value(), "a closed reply has a status");
        // The reader may hand out the body in other pieces when its input is cut differently, so
        // only the joined text is compared.
        return std::pair(*reader.result(), body);
    });
}

void markup(std::string_view input) {
    markup_parser::parse(input);
    const std::string escaped = escapeMarkup(input);
    // The input may hold escapes of its own, so the comparison is with the unescaped input and not
    // with the input itself.
    require(unescapeMarkup(escaped) == unescapeMarkup(input), "escaping can be undone");
    require(markup_parser::parse(escaped).size() <= 1, "escaped text holds no tags");
}

void pathText(std::string_view input) {
    for (const PathSegment& segment : parsePath(input).value_or(std::vector<PathSegment>())) {
        Bezier curve(segment.points, segment.time, false);
        // Looks at both ends, just inside them and at the middle, where a division by a zero time
        // or length would show as infinity or NaN.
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
        // The added slashes let one search find a step upwards at the start, middle or end: "a/.."
        // becomes "/a/../". A path that starts with a slash, or an empty one, begins with "//" and
        // breaks the rule too.
        const std::string path = "/" + asset.savePath + "/";
        require(!path.starts_with("//") && path.find("/../") == std::string::npos, "files stay below the root");
    }
}

/// Every web reply, and every record that the native part hands over, is JSON.
void json(std::string_view input) {
    const auto read = Json::parse(input);
    if (!read) return;
    const auto again = Json::parse(read->dump());
    require(again.has_value() && *again == *read, "what is written can be read back as it was");
}

/// The treasure hunt's web replies and the delivery address, read from any record or list of records.
void huntReplies(std::string_view input) {
    const auto read = Json::parse(input);
    if (!read) return;
    const auto readAll = [](const Json& record) {
        FundPrizeItem::fromJson(record);
        FundPastRound::fromJson(record);
        FundCalcEntry::fromJson(record);
        FundCalcDetail::fromJson(record);
        FundJoinRecord::fromJson(record);
        FundLatestRound::fromJson(record);
        ExchangeItem::fromJson(record);
        ExchangeRecord::fromJson(record);
        FundHelpEntry::fromJson(record);
        DeliveryAddress::fromJson(record);
        const FundPrizeItem prize = FundPrizeItem::fromJson(record);
        const float percent = roundPercent(prize.count, prize.maxJoinNum);
        // A NaN fails these comparisons, so a maxJoinNum of 0 must also lead to a proper
        // percentage.
        require(percent >= 0 && percent <= 100, "a round is between empty and full");
    };
    // An array is first read as if it were a record itself, so the readers must also cope with
    // JSON of the wrong kind.
    readAll(*read);
    if (read->isArray()) {
        for (const Json& record : *read) readAll(record);
    }
}

/// The province and city table of the address form, which an update may replace.
void areaTable(std::string_view input) {
    // Held in an optional so that the try covers the reading alone. A broken rule thrown inside it
    // could pass for a damaged table.
    std::optional<Table<AreaRow>> table;
    try {
        table.emplace(AreaRow::TABLE, input);
    } catch (const Error&) {
        return;  // A damaged table is refused as a whole.
    }
    for (const AreaRow& province : *table) {
        for (const AreaRow::City& city : province.citys)
            require(city.name.size() <= input.size(), "names come from the file");
    }
}

/// A payment record to or from the native part: what is written is read back the same.
void payRecords(std::string_view input) {
    const auto read = Json::parse(input);
    if (!read) return;
    // The first reading is the yardstick, not the JSON, which may hold members that a PayParams
    // has no place for.
    const PayParams order = readPayRecord(*read);
    const PayParams again = readPayRecord(payRecord(order));
    require(again.productId == order.productId && again.price == order.price && again.extension == order.extension &&
                again.productName == order.productName && again.timestamp == order.timestamp,
            "a payment record survives the bridge");
}

/// A downloaded picture, decoded as the texture cache decodes it.
void picture(std::string_view input) {
    const auto claimed = Image::peekSize(input);
    const auto image = Image::decode(input);
    if (!image) return;
    const PixelSize size = image->size();
    require(size.width > 0 && size.height > 0 && size.width <= Image::MAX_SIDE && size.height <= Image::MAX_SIDE,
            "a decoded picture has a sound size");
    // Having no claimed size is allowed. Only when both calls give a size must they agree.
    require(!claimed || *claimed == size, "a picture is as large as its header says");
}

/// A row of the server's saved state, read as the database's rows are: what is taken holds its own key and amounts
/// in range, and written again it reads back the same.
void savedRecords(std::string_view input) {
    using server::Role;
    using server::RoleId;
    const auto read = Json::parse(input);
    if (!read) return;
    std::map<RoleId, Role> earlier;
    // This reading only has to end without a fault. It fills a map of its own, so nothing it
    // leaves behind reaches the checks below.
    server::readSavedRecord(*read, earlier);
    std::map<RoleId, Role> roles;
    if (server::readSavedRecord(*read, roles, server::SavedBy::database)) return;
    for (const auto& [id, role] : roles) {
        require(role.id == id, "a role holds its own key");
        require(role.gold >= 0 && role.gold <= server::MOST_AMOUNT && role.treasure >= 0 &&
                    role.treasure <= server::MOST_AMOUNT,
                "a role's amounts are in range");
    }
    std::string written;
    server::appendRecordJson(written, roles);
    const auto again = Json::parse(written);
    // The text is appended directly while recordJson builds a value, so this holds the two ways of
    // writing against each other.
    require(again && *again == server::recordJson(roles), "a record is written as its JSON");
    std::map<RoleId, Role> back;
    require(!server::readSavedRecord(*again, back, server::SavedBy::database) && server::sameRecord(back, roles),
            "what is written reads back the same");
}

}  // namespace

std::span<const Target> targets() {
    // The count must follow the list: too many entries do not compile, too few leave one without a
    // function to run. Being static, the array outlives the span that is returned.
    static constexpr std::array<Target, 11> ALL{{{"frames", frames},
                                                 {"http_reply", httpReply},
                                                 {"markup", markup},
                                                 {"path_text", pathText},
                                                 {"manifest", manifest},
                                                 {"json", json},
                                                 {"hunt_replies", huntReplies},
                                                 {"area_table", areaTable},
                                                 {"pay_records", payRecords},
                                                 {"picture", picture},
                                                 {"saved_records", savedRecords}}};
    return ALL;
}

}  // namespace reef::fuzz
