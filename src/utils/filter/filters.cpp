/*
 * Turns filter names into filters through a constant table and puts their programs on nodes. The
 * table pairs each name with a factory and its default parameters, and hasFilter() and newFilter()
 * share one lookup in it. setFilter() hands the node the filter's program state and then drops the
 * filter itself.
 */
#include "utils/filter/filters.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/render/program_cache.h"
#include "engine/scene/node.h"
#include "utils/filter/filter_kinds.h"

namespace reef {
namespace {

struct FilterEntry {
    std::string_view name;
    std::unique_ptr<Filter> (*make)(FilterParams params, bool nomvp);
    /// One for each parameter. A filter without any ignores what it is given.
    std::vector<float> defaults;
};

// Gives the kinds with and without parameters one signature, so that both fit the table's function
// pointer. The compiler picks the branch by whether Kind has a constructor taking parameters.
template <class Kind>
std::unique_ptr<Filter> make([[maybe_unused]] FilterParams params, bool nomvp) {
    if constexpr (std::is_constructible_v<Kind, FilterParams, bool>) {
        return std::make_unique<Kind>(params, nomvp);
    } else {
        return std::make_unique<Kind>(nomvp);
    }
}

// The length of a default list is also the number of parameters that newFilter() accepts for that
// name.
const FilterEntry FILTERS[] = {
    {"GRAY", make<GrayFilter>, {0.299f, 0.587f, 0.114f, 0}},
    {"RGB", make<RGBFilter>, {1, 1, 1, 1}},
    {"HUE", make<HueFilter>, {0}},
    {"BRIGHTNESS", make<BrightnessFilter>, {0}},
    {"SATURATION", make<SaturationFilter>, {1}},
    {"CONTRAST", make<ContrastFilter>, {1}},
    {"EXPOSURE", make<ExposureFilter>, {0}},
    {"OUTLINE", make<OutlineFilter>},
    {"DROP_SHADOW", make<DropShadowFilter>},
    {"ETC_DROP_SHADOW", make<DropShadowETCFilter>},
    {"ETC", make<ETCFilter>},
    {"ETCMVP", make<ETCMVPFilter>},
};

const FilterEntry* findFilter(std::string_view name) {
    const auto* entry = std::ranges::find(FILTERS, name, &FilterEntry::name);
    return entry == std::end(FILTERS) ? nullptr : entry;
}

}  // namespace

bool hasFilter(std::string_view name) {
    return findFilter(name) != nullptr;
}

std::unique_ptr<Filter> newFilter(std::string_view name, const std::vector<float>& params, bool nomvp) {
    const FilterEntry* entry = findFilter(name);
    if (entry == nullptr) {
        logInfo("filter type[{}] is invalid", name);
        return nullptr;
    }
    const std::vector<float>& defaults = entry->defaults;
    // An empty `params` asks for the defaults and so passes. GRAY has four defaults, so three
    // values are refused.
    if (!defaults.empty() && !params.empty() && params.size() != defaults.size()) {
        fail("filter.newFilter() - the parameters have a wrong amount! Expect {}, get {}.", defaults.size(),
             params.size());
    }
    // Both operands are const vectors, so this picks one without copying, and the span that the
    // factory gets views storage that outlives the call.
    return entry->make(params.empty() ? defaults : params, nomvp);
}

void setFilter(Node& node, std::string_view name, const std::vector<float>& params, bool nomvp) {
    const auto filter = newFilter(name, params, nomvp);
    if (filter && filter->getShader()) node.setProgramState(filter->getShader());
}

void clearFilter(Node& node) {
    // This state is the cache's shared one, whereas setFilter() gives the node a state made for
    // that call.
    node.setProgramState(programs().sharedState(ProgramCache::SPRITE));
}

void enabledGray(Node& node, bool enabled) {
    if (enabled) return setFilter(node, "GRAY");
    clearFilter(node);
}

bool isGray(const Node& node) {
    // Compares the start of the name, since the form without a transform is called
    // "FILTER_GRAY_NOMVP".
    return node.programState() && node.programState()->program().name().starts_with("FILTER_GRAY");
}

}  // namespace reef
