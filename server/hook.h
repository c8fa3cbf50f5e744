#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace reef::server {

/// Something that happens on the server, and the features that want to hear of it, in the order of their asking.
template <class... Args>
class Hook {
public:
    void add(std::function<void(Args...)> listener) { listeners_.push_back(std::move(listener)); }

    void operator()(Args... args) const {
        for (const auto& listener : listeners_) listener(args...);
    }

private:
    std::vector<std::function<void(Args...)>> listeners_;
};

}  // namespace reef::server
