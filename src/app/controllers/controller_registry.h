#pragma once

#include <map>
#include <memory>
#include <set>
#include <string_view>

namespace reef {

class CtrlBase;
enum class Platform;

using ControllerFactory = std::shared_ptr<CtrlBase> (*)();
/// The controller classes of a build, by module. A module has the name of its key, except for `SDK_IOS_MODULE`.
using ControllerModules = std::map<std::string_view, ControllerFactory>;

/// What the key "sdk" leads to on iOS.
inline constexpr std::string_view SDK_IOS_MODULE = "sdk_ios";

/// Filled before `main` by the `ControllerRegistration` in each controller's own file.
ControllerModules& registeredControllers();

/// Holds one controller for each feature, made when its key is first asked for. A dropped controller stays alive to
/// the end of the frame, so it may drop itself.
class ControllerRegistry {
public:
    ControllerRegistry(Platform platform, ControllerModules modules);

    /// An unknown key, a missing module and a failing constructor are errors, and cache nothing.
    std::shared_ptr<CtrlBase> get(std::string_view key);
    /// Null unless the controller has been made already.
    CtrlBase* find(std::string_view key) const;

    /// Drops one controller without resetting it.
    void clear(std::string_view key);
    /// Resets and drops every controller.
    void reset();

private:
    std::shared_ptr<CtrlBase> make(std::string_view key);

    std::string_view sdkModule_;
    ControllerModules modules_;
    std::map<std::string_view, std::shared_ptr<CtrlBase>> made_;
    std::set<std::string_view> beingMade_;
};

}  // namespace reef
