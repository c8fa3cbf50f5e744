#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace reef {

/// One call of a static method of the app's native part.
struct NativeCall {
    std::string className;
    std::string method;
    std::vector<std::string> arguments;
    /// For methods that report an outcome later.
    std::function<void(bool succeeded, const std::string& data)> callback;
};

/// The way to the app's native part (payment and channel SDKs). A desktop has none: until a handler is installed, a
/// call is logged, without its arguments, and yields nothing.
class NativeBridge {
public:
    using Handler = std::function<std::optional<std::string>(const NativeCall&)>;

    std::optional<std::string> call(const NativeCall& call) const;
    void setHandler(Handler handler) { handler_ = std::move(handler); }

private:
    Handler handler_;
};

NativeBridge& nativeBridge();

}  // namespace reef
