#include "app/models/marquee/marquee_model.h"

#include <algorithm>
#include <tuple>

#include "app/utils/lang.h"
#include "app/utils/markup_parser.h"
#include "app/utils/table.h"

namespace reef {
namespace {

using Notice = MarqueeModel::Notice;

/// From this id on, a notice is composed by the server and carries all its fields.
constexpr int FIRST_COMPOSED_ID = 10000;
constexpr int FIRST_PRIORITY = 1;
constexpr int LAST_PRIORITY = 10;
constexpr int LAST_UNCAPPED_PRIORITY = 2;
constexpr std::size_t BUCKET_CAP = 10;

struct MarqueeRow {
    static constexpr std::string_view TABLE = "marquee";

    static MarqueeRow fromJson(const Json& row) {
        return {{.id = row["id"].asInt(),
                 .content = _LANG(row["content"].asString()),
                 .priority = row["priority"].asInt(),
                 .type = row["type"].asInt(),
                 .times = 1}};
    }

    Notice notice;
};

std::optional<Notice> tableNotice(int id) {
    const MarqueeRow* row = _CONFIG<MarqueeRow>().find(id);
    return row != nullptr ? std::optional(row->notice) : std::nullopt;
}

std::optional<Notice> completed(const Notice& sent) {
    return sent.id < FIRST_COMPOSED_ID ? tableNotice(sent.id) : sent;
}

/// A slot without a word stays empty, and a word is never read for slots or tags of its own.
std::string fillSlots(std::string_view text, const std::vector<std::string>& words) {
    constexpr std::string_view SLOT = "%s";
    std::string filled;
    auto word = words.begin();
    for (auto slot = text.find(SLOT); slot != std::string_view::npos; slot = text.find(SLOT)) {
        filled += text.substr(0, slot);
        if (word != words.end()) filled += escapeMarkup(*word++);
        text.remove_prefix(slot + SLOT.size());
    }
    return filled.append(text);
}

/// Takes one off, and tells whether any are left.
bool countDown(int& counter) {
    counter = std::max(counter, 1) - 1;
    return counter > 0;
}

}  // namespace

void MarqueeModel::setMarquees(const msg::marquee::Notices& data) {
    for (const Notice& sent : data.marquees) {
        Notice notice = completed(sent).value_or(sent);
        notice.leftTime = sent.leftTime;
        append(notice);
    }
}

void MarqueeModel::addMsgByKeyWord(const msg::marquee::KeyWords& data) {
    std::optional<Notice> notice = tableNotice(data.id);
    if (!notice) return;
    notice->content = fillSlots(notice->content, data.words);
    addPushed(*notice);
}

void MarqueeModel::addMsgBySentence(const Notice& data) {
    if (const auto notice = completed(data)) addPushed(*notice);
}

void MarqueeModel::changeMsg(const Notice& data) {
    const auto notice = completed(data);
    if (!notice) return;
    for (auto& [priority, bucket] : buckets_) {
        const auto queued = std::ranges::find(bucket, data.id, &Notice::id);
        if (queued == bucket.end()) continue;
        *queued = {*notice, queued->index};
        sort(priority);
    }
}

void MarqueeModel::delectMsg(int id) {
    for (auto& [priority, bucket] : buckets_) {
        const auto queued = std::ranges::find(bucket, id, &Notice::id);
        if (queued == bucket.end()) continue;
        bucket.erase(queued);
        return sort(priority);
    }
}

std::optional<Notice> MarqueeModel::checkNewMarquee() {
    for (auto& [priority, bucket] : buckets_) {
        if (priority < FIRST_PRIORITY || priority > LAST_PRIORITY) continue;
        for (auto queued = bucket.begin(); queued != bucket.end(); ++queued) {
            if (countDown(queued->leftTime)) continue;
            const bool repeats = countDown(queued->times);
            const Notice due = *queued;
            if (repeats) {
                queued->leftTime = queued->timeInterval;
                sort(priority);
            } else {
                bucket.erase(queued);
            }
            return due;
        }
    }
    return std::nullopt;
}

void MarqueeModel::sort(std::optional<int> priority) {
    if (!priority || !buckets_.contains(*priority)) return;
    std::ranges::sort(buckets_[*priority], [](const QueuedNotice& a, const QueuedNotice& b) {
        // The types change sides: the higher one goes first.
        return std::tie(a.leftTime, b.type, a.priority, a.id, a.index) <
               std::tie(b.leftTime, a.type, b.priority, b.id, b.index);
    });
}

void MarqueeModel::append(const Notice& notice) {
    buckets_[notice.priority].push_back({notice, ++lastIndex_});
}

void MarqueeModel::addPushed(const Notice& notice) {
    Bucket& bucket = buckets_[notice.priority];
    // The first notice is spared: it is about to be shown.
    if (notice.priority > LAST_UNCAPPED_PRIORITY && bucket.size() >= BUCKET_CAP) bucket.erase(bucket.begin() + 1);
    append(notice);
    sort(notice.priority);
}

}  // namespace reef
