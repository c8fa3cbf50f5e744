#include "app/controllers/controller_registry.h"

#include <algorithm>

#include "app/controllers/ctrl_base.h"
#include "engine/base/error.h"
#include "engine/engine.h"
#include "engine/system/device.h"

namespace reef {
namespace {

// clang-format off
constexpr std::string_view KEYS[] = {
    "login", "role", "shop", "online_award", "marquee", "box", "disk", "chat", "fruit", "fund", "activity",
    "catch_fish", "game", "update", "guide", "sdk", "arena", "boss", "mail", "lucky_bag", "lucky_ticket", "seven_day",
    "super_vip", "wishwell", "lottery", "bless", "crazy_box", "appStorePay", "pay_shouq", "invite", "weekgift",
};
// clang-format on

}  // namespace

ControllerModules& registeredControllers() {
    static ControllerModules modules;
    return modules;
}

ControllerRegistry::ControllerRegistry(Platform platform, ControllerModules modules)
    : sdkModule_(platform == Platform::Ios ? SDK_IOS_MODULE : "sdk"), modules_(std::move(modules)) {}

std::shared_ptr<CtrlBase> ControllerRegistry::get(std::string_view key) {
    if (const auto found = made_.find(key); found != made_.end()) return found->second;
    const auto* const known = std::ranges::find(KEYS, key);
    if (known == std::end(KEYS)) fail("the {} ctrl is not exist", key);
    return made_[*known] = make(*known);
}

std::shared_ptr<CtrlBase> ControllerRegistry::make(std::string_view key) {
    const std::string_view name = key == "sdk" ? sdkModule_ : key;
    const auto module = modules_.find(name);
    if (module == modules_.end()) fail("the controller module {} is not found", name);
    if (!beingMade_.insert(key).second) fail("the {} ctrl is needed for its own construction", key);
    try {
        auto made = module->second();
        beingMade_.erase(key);
        return made;
    } catch (...) {
        beingMade_.erase(key);
        throw;
    }
}

CtrlBase* ControllerRegistry::find(std::string_view key) const {
    const auto found = made_.find(key);
    return found == made_.end() ? nullptr : found->second.get();
}

void ControllerRegistry::clear(std::string_view key) {
    if (auto dropped = made_.extract(key)) engine().keepUntilFrameEnd(std::move(dropped.mapped()));
}

void ControllerRegistry::reset() {
    // All are dropped only at the end, so that a reset which reaches another controller does not make it anew.
    for (const auto& [key, controller] : std::map(made_)) guarded([&made = *controller] { made.reset(); });
    while (!made_.empty()) clear(made_.begin()->first);
}

}  // namespace reef
