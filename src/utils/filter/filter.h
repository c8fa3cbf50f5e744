#pragma once

#include <span>
#include <string_view>

#include "engine/render/program.h"

namespace reef {

using FilterParams = std::span<const float>;

/// Another way of drawing a node: a program, built once from the files in "shader/" and then shared through the program
/// cache, together with this filter's own parameter values.
class Filter {
public:
    struct Description {
        std::string_view shaderName;
        /// The stems of the two files. Without `vsh`, the default vertex program of the chosen form is used.
        std::string_view vsh;
        std::string_view fsh;
        /// The uniform that takes the parameters, for a filter that has any.
        std::string_view uniformName;
        FilterParams uniforms;
    };

    /// `nomvp` chooses the form whose vertex program takes positions as they come.
    Filter(const Description& description, bool nomvp);
    virtual ~Filter() = default;

    /// Null when the program could not be built.
    const ProgramStatePtr& getShader() const { return shader_; }
    /// Does nothing for a filter without parameters.
    void setUniforms(FilterParams values);

private:
    std::string uniformName_;
    ProgramStatePtr shader_;
};

}  // namespace reef
