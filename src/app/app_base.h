#pragma once

#include <any>
#include <memory>
#include <string_view>
#include <utility>

namespace reef {

class ViewBase;

/// What any application on this framework can do: make views and models, and put a view on the screen.
class AppBase {
public:
    static constexpr std::string_view DEFAULT_SCENE = "loginScene";

    /// A path without a view module is an error that names it.
    static std::shared_ptr<ViewBase> createView(std::string_view path, std::string_view name,
                                                const std::any& params = {});

    template <class Model, class... Args>
    static std::shared_ptr<Model> createModel(Args&&... args) {
        return std::make_shared<Model>(std::forward<Args>(args)...);
    }

    /// Shows the view of that path as the only content of a new running scene.
    static ViewBase& enterScene(std::string_view sceneName);
    static ViewBase& run(std::string_view initSceneName = DEFAULT_SCENE) { return enterScene(initSceneName); }
};

}  // namespace reef
