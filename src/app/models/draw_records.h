#pragma once

#include <cstddef>
#include <vector>

namespace reef {

/// The two lists of latest wins that a draw shows, and that the local server keeps: everybody's and the player's own.
enum class DrawRecordList { SYS = 1, SELF = 2 };

/// Wins that go on top of one of a draw's lists.
template <class Record>
struct NewDrawRecords {
    /// In the order in which they go on top, so the last ends topmost.
    std::vector<Record> records;
    /// The list was cut to its length.
    bool remove = false;
    DrawRecordList type = DrawRecordList::SYS;
};

/// Puts `added` on top of `list`, the last of them topmost, and cuts the list to `kept`. Says whether it cut.
template <class Record>
bool putOnTop(std::vector<Record>& list, const std::vector<Record>& added, std::size_t kept) {
    list.insert(list.begin(), added.rbegin(), added.rend());
    if (list.size() <= kept) return false;
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(kept), list.end());
    return true;
}

}  // namespace reef
