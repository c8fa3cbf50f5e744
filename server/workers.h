#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace reef::server {

class Network;

/// A few threads for work that would hold up every other client while it runs on the server's own thread, such as
/// hashing a password. A job works on what it was given and nothing of the server's; what it returns is run on the
/// server's thread, in the network's loop, as if a message had come in.
class Workers {
public:
    /// What a job hands back to the server's thread.
    using Done = std::function<void()>;
    using Job = std::function<Done()>;

    /// `runDone` runs each result on the server's thread.
    Workers(Network& network, unsigned threads, std::function<void(const Done&)> runDone);
    /// Waits for the jobs under way; those not yet begun are dropped, and no `Done` runs any more.
    ~Workers();
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    void run(Job job);
    /// Waits until every job given so far has handed its result to the loop. False when none was waiting: for a
    /// server driven by hand, which answers what arrived within the same step.
    bool finish();

private:
    void work();

    Network& network_;
    std::function<void(const Done&)> runDone_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> jobs_;
    std::size_t busy_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace reef::server
