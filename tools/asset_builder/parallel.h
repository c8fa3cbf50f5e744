#pragma once

#include <cstddef>
#include <functional>

namespace reef::assets {

/// Runs `work` for 0 to count - 1 on all cores. Everything is tried; then one BuildError lists what failed.
void inParallel(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace reef::assets
