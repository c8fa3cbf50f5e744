#pragma once

#include <any>
#include <string_view>
#include <type_traits>

#include "app/views/view_base.h"
#include "app/views/view_config.h"
#include "engine/base/error.h"

namespace reef {

/// The view modules that are part of this build, by path. Filled before `main` and only read afterwards.
struct ViewRegistry {
    using Factory = Ref<ViewBase> (*)(std::string_view path, const std::any& params);

    static void add(std::string_view path, Factory factory);
    static bool has(std::string_view path);
    /// Fails, naming the path and its key, when there is no such module.
    static Ref<ViewBase> create(std::string_view path, const std::any& params = {});
};

/// Makes a view known from its own file: `const ViewRegistration<MailView> registration{MAIL_VIEW};`.
/// A view with opening arguments names their type too and takes them in its constructor; opened without any, it gets
/// the type's defaults.
template <class View, class Params = void>
class ViewRegistration {
public:
    explicit ViewRegistration(const ViewKey& key) : ViewRegistration(key.path) {}
    explicit ViewRegistration(std::string_view path) { ViewRegistry::add(path, &make); }

private:
    static Ref<ViewBase> make([[maybe_unused]] std::string_view path, [[maybe_unused]] const std::any& params) {
        if constexpr (std::is_void_v<Params>) {
            return create<View>();
        } else {
            if (!params.has_value()) return create<View>(Params{});
            if (const auto* given = std::any_cast<Params>(&params)) return create<View>(*given);
            fail("the view {} was opened with arguments of another type", path);
        }
    }
};

}  // namespace reef
