#include "app/models/guide/guide_model.h"
#include "app/utils/lang.h"
#include "utils/json.h"

namespace reef {
namespace {

Vec2 pointOf(const Json& pair, Vec2 otherwise) {
    if (!pair.isArray() || pair.size() != 2) return otherwise;
    return {static_cast<float>(pair[0].asDouble()), static_cast<float>(pair[1].asDouble())};
}

GuideRow::Mark markOf(const Json& mark) {
    return {.offset = pointOf(mark["offset"], {}),
            .scale = static_cast<float>(mark["scale"].as<std::optional<double>>().value_or(1))};
}

}  // namespace

GuideRow GuideRow::fromJson(const Json& row) {
    const Json& widgets = row["widgetName"];
    const Json& params = row["params"];
    GuideRow step{.id = row["id"].asInt(),
                  .nextId = row["nextId"].asInt(),
                  .content = _LANG(row["content"].asString()),
                  .viewKey = widgets[0].asString(),
                  .widget = widgets[1].asString(),
                  .arrowDir = row["arrow"]["dir"].asInt(),
                  .arrow = markOf(row["arrow"]),
                  .sign = markOf(row["sign"]),
                  .offset = pointOf(row["offset"], {}),
                  .isBgFlip = params["isBgFlip"].asBool(),
                  .isGirlFlip = params["isGirlFlip"].asBool(),
                  .doNextLimit = params["doNextLimit"].asBool(),
                  .canSkip = params["canSkip"].asBool()};
    if (widgets.size() > 2) step.highlight = widgets[2].asString();
    step.girlOffset = pointOf(params["girlOffset"], step.girlOffset);
    step.textOffset = pointOf(params["textOffset"], step.textOffset);
    return step;
}

}  // namespace reef
