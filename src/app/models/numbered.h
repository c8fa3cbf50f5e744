#pragma once

#include <cstddef>
#include <utility>

namespace reef {

/// The entry of a list that a peer has named by its number, counted from 1; null when the list has no such entry.
template <class List>
auto* numbered(List& list, int number) {
    const bool exists = number >= 1 && std::cmp_less_equal(number, list.size());
    return exists ? &list[static_cast<std::size_t>(number - 1)] : nullptr;
}

}  // namespace reef
