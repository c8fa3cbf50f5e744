/*
 * Compiles a Program's two sources into a GL program on first use and makes it current for each
 * batch. GlDevice asks `of` for the built program and then calls `use`; a failed build is kept as
 * well, and `of` answers null for it from then on. The projection and model view are set once
 * after linking, because GL keeps uniform values in the program object, while the texel size and
 * the state's own uniforms are sent at every `use`.
 */
#include "engine/render/gl/gl_program.h"

#include <GLES2/gl2.h>

#include <array>

#include "engine/base/log.h"
#include "engine/render/gl/gl_device.h"

namespace reef {
namespace {

using DriverLog = std::array<char, 1024>;
using Matrix = std::array<float, 16>;

// The log is filled whether or not compiling worked. The constructor stops at the first step that
// fails, so that step's text is what the warning shows. Deleting an attached shader only marks it:
// it lives until the program goes.
bool attachShader(GLuint program, GLenum kind, const std::string& source, DriverLog& log) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
    glAttachShader(program, shader);
    glDeleteShader(shader);
    return compiled == GL_TRUE;
}

bool link(GLuint program, DriverLog& log) {
    // Bound locations take effect at linking, so they come before it. Every program gets the same
    // three, which lets GlDevice describe the vertex layout once for all of them.
    glBindAttribLocation(program, GlProgram::POSITION, "a_position");
    glBindAttribLocation(program, GlProgram::TEX_COORD, "a_texCoord");
    glBindAttribLocation(program, GlProgram::COLOR, "a_color");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    glGetProgramInfoLog(program, static_cast<GLsizei>(log.size()), nullptr, log.data());
    return linked == GL_TRUE;
}

}  // namespace

GlProgram::GlProgram(const Program& program, const GlDevice& device)
    : device_(device.weak_from_this()), id_(glCreateProgram()) {
    DriverLog log{};
    linked_ = attachShader(id_, GL_VERTEX_SHADER, program.vertexSource_, log) &&
              attachShader(id_, GL_FRAGMENT_SHADER, program.fragmentSource_, log) && link(id_, log);
    if (!linked_) {
        warn("the program {} does not build: {}", program.name(), log.data());
        return;
    }
    texelSize_ = glGetUniformLocation(id_, "u_texelSize");
    setFixedUniforms(SCREEN_SIZE);
}

GlProgram::~GlProgram() {
    if (!device_.expired()) glDeleteProgram(id_);
}

const GlProgram* GlProgram::of(Program& program, const GlDevice& device) {
    if (!program.built_) program.built_ = std::make_unique<GlProgram>(program, device);
    return program.built_->linked_ ? program.built_.get() : nullptr;
}

void GlProgram::setFixedUniforms(Size designSize) const {
    // Column by column, as GL reads it: x becomes 2x / width - 1, so with a width of 960, 0 lands
    // on -1, 480 on 0 and 960 on 1.
    const Matrix projection{2 / designSize.width, 0, 0, 0, 0, 2 / designSize.height, 0, 0, 0, 0, 1, 0, -1, -1, 0, 1};
    // Every node places its own vertices, so that quads of different nodes can share a batch.
    const Matrix modelView{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    glUseProgram(id_);
    glUniformMatrix4fv(glGetUniformLocation(id_, "u_projection"), 1, GL_FALSE, projection.data());
    glUniformMatrix4fv(glGetUniformLocation(id_, "u_modelView"), 1, GL_FALSE, modelView.data());
}

void GlProgram::use(const std::vector<Uniform>& uniforms, PixelSize textureSize) const {
    glUseProgram(id_);
    if (texelSize_ >= 0) {
        glUniform2f(texelSize_, 1 / static_cast<float>(textureSize.width), 1 / static_cast<float>(textureSize.height));
    }
    for (const Uniform& uniform : uniforms) {
        constexpr std::array SETTERS{glUniform1fv, glUniform2fv, glUniform3fv, glUniform4fv};
        const GLint location = glGetUniformLocation(id_, uniform.name.c_str());
        // A count of 3 picks index 2, glUniform3fv. The count must lie between 1 and 4, as
        // setUniform ensures. GL ignores location -1, so a uniform that the shaders do not use has
        // no effect.
        SETTERS[static_cast<std::size_t>(uniform.count - 1)](location, 1, uniform.values.data());
    }
}

}  // namespace reef
