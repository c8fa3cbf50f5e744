#pragma once

#include <vector>

#include "app/models/numbered.h"

namespace reef {

/// Sets the state of each box that takes exactly that many signed days. A box has the position of its table row; one
/// that the server did not send is skipped.
template <class Row>
void unlockBoxes(std::vector<int>& boxes, const std::vector<Row>& rows, int daysSigned, int unlockedState) {
    int number = 0;
    for (const Row& row : rows) {
        int* box = numbered(boxes, ++number);
        if (box != nullptr && row.day == daysSigned) *box = unlockedState;
    }
}

}  // namespace reef
