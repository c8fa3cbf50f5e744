#include "utils/bezier_utils.h"

#include <algorithm>

#include "engine/base/strings.h"

namespace reef {
namespace {

constexpr double SLOTS_PER_SECOND = 60;
/// A longer segment is not cached, whatever a table says.
constexpr double LONGEST_CACHED = 600;
constexpr double PRECISION = 0.00001;
constexpr int MAX_NEWTON_STEPS = 32;
/// The sine of the bend at the control point below which a segment counts as a line.
constexpr double LEAST_BEND = 1e-5;

Vec2 mix(Vec2 from, Vec2 to, double u) {
    return from + (to - from) * static_cast<float>(u);
}

double dot(Vec2 p, Vec2 q) {
    return static_cast<double>(p.x) * q.x + static_cast<double>(p.y) * q.y;
}

bool take(std::string_view& text, std::string_view start) {
    if (!text.starts_with(start)) return false;
    text.remove_prefix(start.size());
    return true;
}

/// A whole number, and the mark that follows it.
std::optional<int> takeNumber(std::string_view& text, std::string_view mark) {
    int value = 0;
    const auto read = std::from_chars(text.data(), text.data() + text.size(), value);
    text.remove_prefix(read.ptr - text.data());
    return read.ec == std::errc{} && take(text, mark) ? std::optional(value) : std::nullopt;
}

std::optional<PathSegment> takeSegment(std::string_view& text, const PathSegment* previous) {
    PathSegment segment;
    if (!take(text, "{")) return std::nullopt;
    if (previous != nullptr) segment.points[0] = previous->points[2];
    for (std::size_t i = previous != nullptr ? 1 : 0; i < segment.points.size(); ++i) {
        const auto x = takeNumber(text, ",");
        const auto y = takeNumber(text, ",");
        if (!x || !y) return std::nullopt;
        segment.points[i] = {static_cast<float>(*x), static_cast<float>(*y)};
    }
    if (!take(text, "time=") || text.starts_with('-')) return std::nullopt;
    const auto seconds = takeNumber(text, ".");
    if (!seconds || text.size() < 2 || text[1] != '}') return std::nullopt;
    const auto tenths = takeNumber(text, "}");
    if (!tenths) return std::nullopt;
    segment.time = *seconds + *tenths / 10.0;
    return segment;
}

}  // namespace

Bezier::Bezier(std::array<Vec2, 3> points, double timeLen, bool toCache) : points_(points), timeLen_(timeLen) {
    auto& [p0, p1, p2] = points_;
    if (p0.x == p1.x && p1.x == p2.x) p2.x += 1;
    if (p0.y == p1.y && p1.y == p2.y) p2.y += 1;
    const Vec2 bend = p0 - p1 * 2 + p2;
    const Vec2 launch = (p1 - p0) * 2;
    a_ = 4 * dot(bend, bend);
    b_ = 4 * dot(bend, launch);
    c_ = dot(launch, launch);
    straight_ = std::abs(2 * dot(bend, {launch.y, -launch.x})) <= LEAST_BEND * std::sqrt(a_ * c_);
    if (!straight_) totalLength_ = lengthTo(1);
    if (toCache && timeLen > 0 && timeLen <= LONGEST_CACHED) cache_.resize(std::lround(timeLen * SLOTS_PER_SECOND) + 1);
}

Bezier::Place Bezier::getPoint(double t, bool fromCache) {
    t = t > 0 ? std::min(t, timeLen_) : 0;
    if (!fromCache || cache_.empty()) return placeAt(t);
    auto& slot = cache_[std::lround(t * SLOTS_PER_SECOND)];
    if (!slot) slot = placeAt(t);
    return *slot;
}

double Bezier::speedAt(double u) const {
    return std::sqrt(c_ + u * (b_ + a_ * u));
}

double Bezier::lengthTo(double u) const {
    const double q = speedAt(u);
    const double rootA = std::sqrt(a_);
    const double rootC = std::sqrt(c_);
    const double logarithms = std::log(b_ + 2 * rootA * rootC) - std::log(b_ + 2 * a_ * u + 2 * rootA * q);
    return (2 * rootA * (2 * a_ * u * q + b_ * (q - rootC)) + (b_ * b_ - 4 * a_ * c_) * logarithms) / (8 * a_ * rootA);
}

Bezier::Place Bezier::placeAt(double t) const {
    const auto& [p0, p1, p2] = points_;
    const double share = timeLen_ > 0 ? t / timeLen_ : 0;
    if (straight_ || !std::isfinite(totalLength_)) return {mix(p0, p2, share), p0};

    double u = share;
    for (int step = 0; step < MAX_NEWTON_STEPS; ++step) {
        const double next = u - (lengthTo(u) - share * totalLength_) / speedAt(u);
        if (!std::isfinite(next)) break;
        const bool settled = std::abs(next - u) < PRECISION;
        u = std::clamp(next, 0.0, 1.0);
        if (settled) break;
    }
    const Vec2 leg = mix(p0, p1, u);
    return {mix(leg, mix(p1, p2, u), u), leg};
}

std::optional<std::vector<PathSegment>> parsePath(std::string_view text) {
    std::vector<PathSegment> segments;
    if (!take(text, "{")) return std::nullopt;
    do {
        const auto segment = takeSegment(text, segments.empty() ? nullptr : &segments.back());
        if (!segment) return std::nullopt;
        segments.push_back(*segment);
    } while (take(text, ","));
    return text == "}" ? std::optional(std::move(segments)) : std::nullopt;
}

std::optional<Bezier::Place> PathWalker::walkTo(double seconds, bool fromCache) {
    for (; segments_ != nullptr && index_ < segments_->size(); ++index_) {
        Bezier& segment = (*segments_)[index_];
        if (seconds < passed_ + segment.getTime()) return segment.getPoint(seconds - passed_, fromCache);
        passed_ += segment.getTime();
    }
    return std::nullopt;
}

}  // namespace reef
