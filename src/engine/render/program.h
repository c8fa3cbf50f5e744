#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace reef {

class GlProgram;

/// A pair of GLSL ES shaders. They are given the attributes `a_position` (in design points), `a_texCoord` and
/// `a_color`, and may declare `u_projection`, `u_modelView`, `u_texture` and `u_texelSize`. Colours are premultiplied
/// throughout.
class Program {
public:
    Program(std::string name, std::string vertexSource, std::string fragmentSource);
    ~Program();

    const std::string& name() const { return name_; }

private:
    friend class GlProgram;

    std::string name_;
    std::string vertexSource_;
    std::string fragmentSource_;
    std::unique_ptr<GlProgram> built_;
};

using ProgramPtr = std::shared_ptr<Program>;

/// A float or vector that a program is given by name.
struct Uniform {
    std::string name;
    std::array<float, 4> values{};
    int count = 1;

    bool operator==(const Uniform&) const = default;
};

/// A shared program with uniform values of its own: what a node is drawn with. Equal states draw in one batch.
class ProgramState {
public:
    explicit ProgramState(ProgramPtr program) : program_(std::move(program)) {}

    Program& program() const { return *program_; }
    const std::vector<Uniform>& uniforms() const { return uniforms_; }

    /// Sets a `float`, `vec2`, `vec3` or `vec4`, by the number of values.
    void setUniform(std::string_view name, std::span<const float> values);

    bool operator==(const ProgramState&) const = default;

private:
    ProgramPtr program_;
    std::vector<Uniform> uniforms_;
};

using ProgramStatePtr = std::shared_ptr<ProgramState>;

}  // namespace reef
