#pragma once

#include <array>
#include <vector>

#include "engine/scene/node.h"

namespace reef {

/// A node that is drawn on with plain colours, in its own space. What is added stays until `clear`.
class Shapes : public Node {
public:
    void addRect(const Rect& rect, Color color);
    void addLine(Vec2 from, Vec2 to, Color color, float width = 1);
    /// A quadratic Bézier curve as so many straight pieces.
    void addCurve(Vec2 from, Vec2 control, Vec2 to, int pieces, Color color, float width = 1);
    /// A filled disc, as a polygon of so many sides.
    void addCircle(Vec2 center, float radius, Color color, int sides = 32);
    void clear() { pieces_.clear(); }
    bool empty() const { return pieces_.empty(); }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Piece {
        std::array<Vec2, 4> corners;
        Color color;
    };

    std::vector<Piece> pieces_;
};

}  // namespace reef
