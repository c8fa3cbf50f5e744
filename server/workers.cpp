/*
 * Runs queued jobs on a few threads and posts their results to the network's loop. `mutex_` guards
 * the queue, `busy_` and `stopping_`. `run` wakes one thread through `wake_`, and `finish` sleeps
 * on `idle_` until no job is queued or running.
 */
#include "server/workers.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "server/net/network.h"

namespace reef::server {

Workers::Workers(Network& network, unsigned threads, std::function<void(const Done&)> runDone)
    : network_(network), runDone_(std::move(runDone)) {
    for (unsigned made = 0; made < std::max(threads, 1U); ++made) threads_.emplace_back([this] { work(); });
}

Workers::~Workers() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

void Workers::run(Job job) {
    {
        const std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

bool Workers::finish() {
    std::unique_lock lock(mutex_);
    const bool waited = !jobs_.empty() || busy_ > 0;
    idle_.wait(lock, [this] { return jobs_.empty() && busy_ == 0; });
    return waited;
}

void Workers::work() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (stopping_) return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        ++busy_;
        // The job runs unlocked, so that other threads can take work and `run` can queue more;
        // `busy_` already counts it for `finish`.
        lock.unlock();
        Done done;
        try {
            done = job();
        } catch (...) {
            // Told where every other error is: on the server's thread.
            done = [error = std::current_exception()] { std::rethrow_exception(error); };
        }
        // Posted before `busy_` goes down, so `finish` cannot return while a result has yet to be
        // handed over.
        if (done) network_.post([run = runDone_, done = std::move(done)] { run(done); });
        lock.lock();
        --busy_;
        if (jobs_.empty() && busy_ == 0) idle_.notify_all();
    }
}

}  // namespace reef::server
