/*
 * Keeps programs by name, each with one state that its users share. The constructor assembles the
 * built-in shaders from common declarations and short bodies, and `load` adds programs read from
 * files. Building is left to others: GlProgram compiles a built-in on its first use, whereas a
 * loaded program has to pass the renderer's `prepare` before it is stored.
 */
#include "engine/render/program_cache.h"

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/render/renderer.h"
#include "engine/system/files.h"

namespace reef {
namespace {

constexpr const char* VERTEX_INPUTS = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform mat4 u_projection;
uniform mat4 u_modelView;
varying vec2 v_texCoord;
varying vec4 v_color;
)";

// Medium precision would address only every other pixel of a large sheet.
constexpr const char* FRAGMENT_INPUTS = R"(
precision highp float;
uniform sampler2D u_texture;
uniform float u_alphaThreshold;
varying vec2 v_texCoord;
varying vec4 v_color;
)";

constexpr const char* PROJECT = "gl_Position = u_projection * a_position;";
// GlProgram sets u_modelView to the identity, so this places vertices just where PROJECT does.
constexpr const char* TRANSFORM_AND_PROJECT = "gl_Position = u_projection * u_modelView * a_position;";
constexpr const char* TINT = "gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;";
// Black needs no premultiplying. Where picture and vertex are both opaque, the alpha is 0.3.
constexpr const char* SHADE =
    "gl_FragColor = vec4(0.0, 0.0, 0.0, 0.3 * texture2D(u_texture, v_texCoord).a * v_color.a);";
// The weights add up to 1, so opaque white turns into a grey of 0.8. Weighing premultiplied
// channels gives a premultiplied grey, and alpha stays as it was.
constexpr const char* DRAIN = R"(
vec4 color = texture2D(u_texture, v_texCoord) * v_color;
gl_FragColor = vec4(vec3(0.8 * dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.a);
)";
// A discarded pixel leaves the stencil alone too, so a mask drawn this way takes the picture's
// shape. At a threshold of 0 only fully transparent pixels go.
constexpr const char* TEST_ALPHA = R"(
gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
if (gl_FragColor.a <= u_alphaThreshold) discard;
)";

// `placing` must set gl_Position and `colouring` gl_FragColor. The inner brackets make a
// std::string first, as two C strings cannot be added.
ProgramPtr builtIn(std::string_view name, const std::string& placing, const std::string& colouring) {
    return std::make_shared<Program>(
        std::string(name),
        VERTEX_INPUTS + ("void main() { v_texCoord = a_texCoord; v_color = a_color;" + placing + "}"),
        FRAGMENT_INPUTS + ("void main() {" + colouring + "}"));
}

}  // namespace

ProgramCache::ProgramCache() {
    add(builtIn(SPRITE, PROJECT, TINT));
    add(builtIn(SPRITE_MVP, TRANSFORM_AND_PROJECT, TINT));
    add(builtIn(ALPHA_TEST, PROJECT, TEST_ALPHA));
    add(builtIn(GREY, PROJECT, DRAIN));
    add(builtIn(ETC_SPRITE, PROJECT, TINT));
    add(builtIn(ETC_SHADOW, PROJECT, SHADE));
}

void ProgramCache::add(const ProgramPtr& program) {
    // A program of the same name is replaced, along with its shared state; whoever holds the old
    // pointers keeps the old program alive.
    entries_[program->name()] = {program, std::make_shared<ProgramState>(program)};
}

ProgramPtr ProgramCache::find(std::string_view name) const {
    const auto entry = entries_.find(name);
    return entry == entries_.end() ? nullptr : entry->second.program;
}

ProgramPtr ProgramCache::load(std::string_view name, std::string_view vertexFile, std::string_view fragmentFile) {
    // The name alone decides: for a known one, the file names are not looked at.
    if (auto cached = find(name)) return cached;
    auto vertex = files().read(vertexFile);
    auto fragment = files().read(fragmentFile);
    if (!vertex || !fragment) {
        warn("the program {} lacks its file {}", name, vertex ? fragmentFile : vertexFile);
        return nullptr;
    }
    auto program = std::make_shared<Program>(std::string(name), std::move(*vertex), std::move(*fragment));
    // A program that fails is not stored, so the next call reads its files again.
    if (!renderer().prepare(*program)) return nullptr;
    add(program);
    return program;
}

// Everyone asking for a name gets the same state, so a uniform set on it shows wherever it is
// used. An unknown name is an error here, while `find` answers null.
const ProgramStatePtr& ProgramCache::sharedState(std::string_view name) const {
    const auto entry = entries_.find(name);
    if (entry == entries_.end()) fail("there is no program {}", name);
    return entry->second.sharedState;
}

}  // namespace reef
