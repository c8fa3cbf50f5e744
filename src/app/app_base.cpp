/*
 * Creates views by their registry path and names them; `enterScene` uses one string as both path
 * and name.
 */
#include "app/app_base.h"

#include "app/views/view_registry.h"

namespace reef {

Ref<ViewBase> AppBase::createView(std::string_view path, std::string_view name, const std::any& params) {
    Ref<ViewBase> view = ViewRegistry::create(path, params);
    view->setName(name);
    return view;
}

ViewBase& AppBase::enterScene(std::string_view sceneName) {
    return createView(sceneName, sceneName)->showWithScene();
}

}  // namespace reef
