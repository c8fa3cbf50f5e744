/*
 * Spreads numbered pieces of work over one thread per core. Each thread draws the next number from
 * a shared counter until none is left, so a slow piece holds up no other thread, and messages
 * gather in a set, which drops repeats and sorts them.
 */
#include "asset_builder/parallel.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "asset_builder/build_error.h"

namespace reef::assets {

void inParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    std::mutex mutex;
    std::set<std::string> errors;
    const auto drain = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (const std::exception& error) {
                const std::lock_guard lock(mutex);
                errors.insert(error.what());
            }
        }
    };
    {
        // Leaving this block joins the threads, so the errors can be read below without the lock.
        // The core count may be reported as 0, hence the maximum.
        std::vector<std::jthread> threads(std::max(1u, std::thread::hardware_concurrency()));
        for (auto& thread : threads) thread = std::jthread(drain);
    }
    if (!errors.empty()) fail("{}", fmt::join(errors, "\n"));
}

}  // namespace reef::assets
