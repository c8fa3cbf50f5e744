/*
 * Settles draws and keeps the won prizes by draw and role. `pick` takes a queued result first and
 * turns to the weighted rows only when that draw's queue is empty. The queues live in memory
 * alone, while the prize lists go into the saved state.
 */
#include "server/draws.h"

#include <numeric>

namespace reef::server {
namespace {

constexpr int NOT_DELIVERED = 1;

const FeatureRegistration<Draws> registration;

}  // namespace

Draws::Draws(LocalServer& server) : Feature(server) {
    keep("prizeRecords", prizes_);
}

void Draws::fixNext(const std::string& draw, std::vector<int> results) {
    auto& queue = fixed_[draw];
    queue.insert(queue.end(), results.begin(), results.end());
}

std::optional<int> Draws::takeFixed(const std::string& draw) {
    auto& queue = fixed_[draw];
    if (queue.empty()) return std::nullopt;
    const int next = queue.front();
    queue.erase(queue.begin());
    return next;
}

// A fixed result is returned as it is, without a look at `rows`; with nothing fixed and no rows
// the result is 0.
int Draws::pick(const std::string& draw, const std::vector<const Json*>& rows, const char* weight) {
    if (const auto fixed = takeFixed(draw)) return *fixed;
    if (rows.empty()) return 0;
    const std::int64_t total = std::accumulate(
        rows.begin(), rows.end(), std::int64_t{0},
        [&](auto sum, const Json* row) { return sum + std::max<std::int64_t>((*row)[weight].asInt64(), 0); });
    if (total == 0) return (*random().pick(rows))["id"].asInt();
    // With weights 10, 0 and 30 the ticket is 0 to 39: 9 drops below 0 at the first row, while 10
    // stays at 0 past the second and ends at the third. A row of weight 0 is so never chosen here.
    std::int64_t ticket = static_cast<std::int64_t>(random().next() % static_cast<std::uint64_t>(total));
    for (const Json* row : rows) {
        ticket -= std::max<std::int64_t>((*row)[weight].asInt64(), 0);
        if (ticket < 0) return (*row)["id"].asInt();
    }
    return (*rows.back())["id"].asInt();
}

std::vector<const Json*> Draws::rowsOf(const std::string& name) const {
    std::vector<const Json*> rows;
    for (const Json& row : table(name).rows()) rows.push_back(&row);
    return rows;
}

// Only the last part of an array is looked up as a text key; the parts before it are joined on as
// written.
std::string Draws::nameOf(const Json& caption) const {
    if (!caption.isArray()) return text(caption.asString());
    std::string name;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        const std::string part = caption[i].asString();
        name += i + 1 < caption.size() ? part : text(part);
    }
    return name;
}

void Draws::recordPrize(const std::string& draw, RoleId role, std::string goodsName) {
    auto& list = prizes_[draw][role];
    list.insert(list.begin(), {.goodsName = std::move(goodsName), .time = now(), .status = NOT_DELIVERED});
}

}  // namespace reef::server
