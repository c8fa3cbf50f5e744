#pragma once

#include <memory>
#include <utility>

namespace reef {

/// Ties callbacks to their owner. Whatever was registered with a watch of this lifetime stops being called when the
/// lifetime ends or is destroyed. After `end` it can be used again; the earlier watches stay expired.
class Lifetime {
public:
    /// Tells whether an owner is still there. The default watch belongs to nobody and never expires.
    class Watch {
    public:
        Watch() = default;
        bool expired() const { return owned_ && token_.expired(); }

    private:
        friend class Lifetime;
        explicit Watch(const std::shared_ptr<char>& token) : token_(token), owned_(true) {}

        std::weak_ptr<char> token_;
        bool owned_ = false;
    };

    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    Watch watch() {
        if (!token_) token_ = std::make_shared<char>();
        return Watch(token_);
    }

    void end() { token_.reset(); }

    /// A callable that passes its arguments to `callback` until this lifetime ends, and does nothing afterwards.
    template <class Callback>
    auto guard(Callback callback) {
        return [owner = watch(), callback = std::move(callback)](auto&&... args) mutable {
            if (!owner.expired()) callback(std::forward<decltype(args)>(args)...);
        };
    }

private:
    std::shared_ptr<char> token_;
};

}  // namespace reef
