#pragma once

#include <memory>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/render/image.h"
#include "engine/render/program.h"

namespace reef {

class GlDevice;

/// A program as compiled and linked by the graphics driver.
class GlProgram {
public:
    enum Attribute : unsigned { POSITION, TEX_COORD, COLOR };

    GlProgram(const Program& program, const GlDevice& device);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    /// Builds the program the first time; none for one that does not build, which is reported once.
    static const GlProgram* of(Program& program, const GlDevice& device);

    /// Makes the program current, with the uniforms of a state and for a texture of that size.
    void use(const std::vector<Uniform>& uniforms, PixelSize textureSize) const;

private:
    void setFixedUniforms(Size designSize) const;

    std::weak_ptr<const GlDevice> device_;
    unsigned id_ = 0;
    bool linked_ = false;
    int texelSize_ = -1;
};

}  // namespace reef
