#pragma once

#include <cstddef>
#include <vector>

#include "app/models/draw_records.h"
#include "engine/ui/list_view.h"

namespace reef {

/// Puts a row for each new win on top of a draw's record list, the last topmost, and where the model cut its list
/// removes the rows beyond the first `kept`.
template <class Record, class MakeRow>
void putRowsOnTop(ListView& list, const NewDrawRecords<Record>& added, std::size_t kept, MakeRow makeRow) {
    for (const Record& record : added.records) list.insertItem(0, makeRow(record));
    if (!added.remove) return;
    const std::vector<Ref<Node>> shown = list.items();
    for (std::size_t i = kept; i < shown.size(); ++i) shown[i]->removeFromParent();
}

}  // namespace reef
