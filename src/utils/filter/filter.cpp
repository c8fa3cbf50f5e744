/*
 * Loads a shader program through the program cache and wraps it in a state of the filter's own,
 * which takes the parameters.
 */
#include "utils/filter/filter.h"

#include <fmt/core.h>

#include "engine/render/program_cache.h"

namespace reef {

Filter::Filter(const Description& description, bool nomvp) : uniformName_(description.uniformName) {
    const std::string_view defaultVsh = nomvp ? "position_texture_color_nomvp" : "position_texture_color";
    // The name carries the form, as in "FILTER_GRAY_NOMVP", because by default the two forms pair
    // one fragment file with different vertex programs.
    const ProgramPtr program =
        programs().load(fmt::format("{}{}", description.shaderName, nomvp ? "_NOMVP" : ""),
                        fmt::format("shader/{}.vsh", description.vsh.empty() ? defaultVsh : description.vsh),
                        fmt::format("shader/{}.fsh", description.fsh));
    // Leaves shader_ null, which setUniforms() tolerates.
    if (!program) return;
    shader_ = std::make_shared<ProgramState>(program);
    if (!description.uniforms.empty()) setUniforms(description.uniforms);
}

void Filter::setUniforms(FilterParams values) {
    if (shader_ && !uniformName_.empty()) shader_->setUniform(uniformName_, values);
}

}  // namespace reef
