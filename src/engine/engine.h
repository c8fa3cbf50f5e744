#pragma once

#include <memory>

#include "engine/system/system_options.h"

namespace reef {

class Node;

/// What differs between a played game, a test and a benchmark.
struct EngineOptions {
    SystemOptions system;
};

/// Owns the running scene and every service of the platform layer. One engine exists at a time, and each service is
/// reached through the function declared beside its class, such as `scheduler()`.
class Engine {
public:
    static constexpr double DEFAULT_FRAME_INTERVAL = 1.0 / 60;

    explicit Engine(const EngineOptions& options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static bool exists();

    /// Moves the game on by one frame, without drawing: timers, then actions, then the release of what was removed.
    void step(double seconds);

    /// The root of what is shown; null before the first `runScene`.
    Node* scene() const { return scene_.get(); }
    /// Replaces the running scene. Null leaves none.
    void runScene(std::shared_ptr<Node> scene);

    /// Keeps an object that has just lost its owner until no call of this frame can still be inside it.
    void keepUntilFrameEnd(std::shared_ptr<void> object);
    /// Lets go of those objects now. Only for the end of a frame, or of the application.
    void releaseKept();

    double frameInterval() const { return frameInterval_; }
    void setFrameInterval(double seconds) { frameInterval_ = seconds; }

    /// Asks the frame loop to end after this frame.
    void quit() { quitting_ = true; }
    bool isQuitting() const { return quitting_; }

    struct Services;
    Services& services() { return *services_; }

private:
    std::unique_ptr<Services> services_;
    std::shared_ptr<Node> scene_;
    double frameInterval_ = DEFAULT_FRAME_INTERVAL;
    bool quitting_ = false;
};

Engine& engine();

}  // namespace reef
