/*
 * Translates between path text and numbers in both directions. Reading is done by a small
 * descending parser: path takes the outer braces, segment one group and number one value, each
 * removing what it has read from the front of the remaining text, and a failure at any level makes
 * the whole result empty. Writing goes straight from the chain of points to text that the parser
 * can read back.
 */
#include "app/views/editor/path_text.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <utility>

#include <fmt/format.h>

namespace reef::editor {
namespace {

/// The numbers of a first segment and of each later one.
constexpr std::size_t FIRST_NUMBERS = 6;
constexpr std::size_t LATER_NUMBERS = 4;
/// Far above the error of the view transform, far below a point: keeps a whole coordinate whole on its way back.
constexpr double WHOLE_EPSILON = 1e-6;

// Good for one reading, since text_ is the part not yet consumed. It only views the caller's
// characters, which must outlive it.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    std::optional<std::vector<TextSegment>> path() {
        std::vector<TextSegment> segments;
        if (!take('{')) return std::nullopt;
        if (!take('}')) {
            do {
                // Only the first segment brings its start point. A comma must be followed by
                // another segment, so a trailing one fails.
                auto segment = this->segment(segments.empty() ? FIRST_NUMBERS : LATER_NUMBERS);
                if (!segment) return std::nullopt;
                segments.push_back(std::move(*segment));
            } while (take(','));
            if (!take('}')) return std::nullopt;
        }
        skipBlanks();
        if (!text_.empty()) return std::nullopt;
        return segments;
    }

private:
    std::optional<TextSegment> segment(std::size_t numbers) {
        TextSegment segment;
        bool timed = false;
        if (!take('{')) return std::nullopt;
        do {
            skipBlanks();
            if (text_.starts_with("time")) {
                text_.remove_prefix(4);
                const auto time = take('=') ? number() : std::nullopt;
                // The exchange marks the time as seen and returns the earlier mark, so a second
                // `time=` in the same segment is refused.
                if (!time || std::exchange(timed, true)) return std::nullopt;
                segment.time = *time;
            } else if (const auto value = number()) {
                segment.numbers.push_back(*value);
            } else {
                return std::nullopt;
            }
        } while (take(','));
        // The count is checked at the end because the time may stand between the numbers.
        if (!take('}') || segment.numbers.size() != numbers) return std::nullopt;
        return segment;
    }

    std::optional<double> number() {
        skipBlanks();
        // Finds the extent of the number by hand, which keeps out forms strtod would take, such as
        // "1e3", "+5" or ".5". For "-12.5,3" the end goes from 1 to 3 and then 5, and ",3" is
        // left.
        std::size_t end = text_.starts_with('-') ? 1 : 0;
        const auto digitsFrom = [&](std::size_t at) {
            while (at < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at])) != 0) ++at;
            return at;
        };
        const std::size_t whole = digitsFrom(end);
        if (whole == end) return std::nullopt;
        end = whole;
        if (end < text_.size() && text_[end] == '.') {
            const std::size_t fraction = digitsFrom(end + 1);
            if (fraction == end + 1) return std::nullopt;
            end = fraction;
        }
        // Copied into a string because strtod needs a terminated text, which a view does not
        // promise.
        const double value = std::strtod(std::string(text_.substr(0, end)).c_str(), nullptr);
        text_.remove_prefix(end);
        return value;
    }

    bool take(char mark) {
        skipBlanks();
        if (!text_.starts_with(mark)) return false;
        text_.remove_prefix(1);
        return true;
    }

    void skipBlanks() {
        while (!text_.empty() && std::isspace(static_cast<unsigned char>(text_.front())) != 0) text_.remove_prefix(1);
    }

    std::string_view text_;
};

long long whole(double coordinate) {
    return static_cast<long long>(std::trunc(coordinate + std::copysign(WHOLE_EPSILON, coordinate)));
}

}  // namespace

std::optional<std::vector<TextSegment>> readPathText(std::string_view text) {
    return Reader(text).path();
}

std::string writePathText(const std::vector<TextPoint>& points) {
    if (points.size() < 3) return {};
    const auto pair = [](const TextPoint& point) { return fmt::format("{},{}", whole(point.x), whole(point.y)); };
    std::string text = "{{" + pair(points[0]);
    // A last control point without an end is left out. The points (0,0), (100,200), (300,400) with
    // a time of 5 give "{{0,0,100,200,300,400,time=5.0}}"; only the control point's time is used.
    for (std::size_t control = 1; control + 1 < points.size(); control += 2) {
        if (control > 1) text += ",{";
        const std::string numbers = pair(points[control]) + "," + pair(points[control + 1]);
        text += fmt::format("{}{},time={:.1f}}}", control > 1 ? "" : ",", numbers, points[control].time);
    }
    return text + "}";
}

}  // namespace reef::editor
