#pragma once

#include <map>
#include <optional>
#include <vector>

#include "app/models/model_base.h"
#include "app/protocol/marquee.h"

namespace reef {

/// The notices that wait for the scrolling bar, in buckets by priority. It counts them down in steps, which the bar
/// takes whenever it is free, and hands out one due notice at a time.
class MarqueeModel : public ModelBase {
public:
    using Notice = msg::marquee::Notice;

    struct QueuedNotice : Notice {
        /// The order of arrival.
        std::int64_t index = 0;
    };
    using Bucket = std::vector<QueuedNotice>;

    /// The `type` of a notice that runs slowly on the festive bar.
    static constexpr int SPECIAL_TYPE = 2;

    /// Appends the server's whole list in its order, without cap or sorting.
    void setMarquees(const msg::marquee::Notices& data);
    /// These three ignore a notice that names a row which the table lacks.
    void addMsgByKeyWord(const msg::marquee::KeyWords& data);
    void addMsgBySentence(const Notice& data);
    /// Replaces the first notice of that id in every bucket.
    void changeMsg(const Notice& data);
    /// Withdraws the first notice of that id.
    void delectMsg(int id);

    /// One countdown step. It ends at the first notice that is due: those behind it are not counted down.
    std::optional<Notice> checkNewMarquee();
    void sort(std::optional<int> priority = {});
    const std::map<int, Bucket>& getMarqueeList() const { return buckets_; }

private:
    void append(const Notice& notice);
    void addPushed(const Notice& notice);

    std::map<int, Bucket> buckets_;
    std::int64_t lastIndex_ = 1;
};

}  // namespace reef
