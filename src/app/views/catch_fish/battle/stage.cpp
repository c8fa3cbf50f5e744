/*
 * Builds the shared layers of a battle, added from the sea bed up to the drops.
 */
#include "app/views/catch_fish/battle/stage.h"

namespace reef {
namespace {

// The central anchor makes a layer turn about the middle of the screen.
Node& addLayer(Node& view, std::string_view name) {
    Node& layer = view.add<Node>();
    layer.setName(name);
    layer.setSize(SCREEN_SIZE);
    layer.setAnchor(anchor::CENTER);
    return layer;
}

}  // namespace

// Members initialise in the order of their declaration: `model` needs a non-null `ctrl`, and
// `fishes` needs the model, its layer and the effects.
Stage::Stage(Node& battleView, std::shared_ptr<CatchFishCtrl> roomCtrl, std::function<void(FishObject&)> onFishRemoved)
    : view(battleView),
      ctrl(std::move(roomCtrl)),
      model(ctrl->getModel()),
      seaBedLayer(addLayer(view, "seaBedLayer")),
      fishLayer(addLayer(view, "fishLayer")),
      bulletLayer(addLayer(view, "bulletLayer")),
      trailLayer(addLayer(view, "trailLayer")),
      dropLayer(addLayer(view, "dropLayer")),
      fishes(model, fishLayer, effects, std::move(onFishRemoved)) {}

}  // namespace reef
