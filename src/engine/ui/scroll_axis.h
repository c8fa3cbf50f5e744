#pragma once

namespace reef {

/// How far something is scrolled along one axis, and how that changes: under a finger, coasting after it, springing
/// back from beyond an end, or gliding to a place that was asked for.
class ScrollAxis {
public:
    /// From 0 to the range, and beyond only while held or springing back.
    float offset() const;
    float range() const { return range_; }
    /// An offset that the new range cuts short comes back if the range grows again before the next `advance`, so a
    /// list that is emptied and refilled stays where it was.
    void setRange(float range) { range_ = range; }
    bool bounces() const { return bounces_; }
    void setBounces(bool bounces) { bounces_ = bounces; }
    /// Points a second; 0 unless coasting.
    float speed() const;

    void drag(float distance);
    void release(float velocity);
    /// At once for 0 seconds.
    void glideTo(float offset, float seconds);
    /// False when there is nothing more to move.
    bool advance(float seconds);

private:
    enum class State { resting, held, coasting, gliding };

    struct Glide {
        float from = 0;
        float to = 0;
        float seconds = 0;
        float elapsed = 0;
    };

    float clamped(float offset) const;
    void coast(float seconds);
    void glide(float seconds);

    State state_ = State::resting;
    float offset_ = 0;
    float range_ = 0;
    float velocity_ = 0;
    bool bounces_ = true;
    Glide glide_;
};

}  // namespace reef
