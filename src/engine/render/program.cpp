/*
 * Holds shader sources and the uniform values that go with them; GlProgram does the building.
 */
#include "engine/render/program.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/render/gl/gl_program.h"

namespace reef {

Program::Program(std::string name, std::string vertexSource, std::string fragmentSource)
    : name_(std::move(name)), vertexSource_(std::move(vertexSource)), fragmentSource_(std::move(fragmentSource)) {}

// Defined here, where GlProgram is a complete type, because `built_` has to delete one.
Program::~Program() = default;

void ProgramState::setUniform(std::string_view name, std::span<const float> values) {
    if (values.empty() || values.size() > Uniform().values.size()) {
        fail("the uniform {} cannot take {} values", name, values.size());
    }
    const auto known = std::ranges::find(uniforms_, name, &Uniform::name);
    Uniform& uniform = known != uniforms_.end() ? *known : uniforms_.emplace_back(Uniform{std::string(name)});
    // Clears leftovers, since states are compared by all four values: 5 set over {1, 2, 3, 4} must
    // equal a fresh {5, 0, 0, 0}.
    uniform.values = {};
    std::ranges::copy(values, uniform.values.begin());
    uniform.count = static_cast<int>(values.size());
}

}  // namespace reef
