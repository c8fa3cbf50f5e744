#pragma once

#include "engine/ui/flow.h"
#include "engine/ui/skin.h"
#include "engine/ui/widget.h"

namespace reef {

/// A box for other nodes, anchored at its bottom left corner. It may have a colour and a picture behind them, cut them
/// off at its edges, and line them up; a flow follows every change of their number, size and visibility.
class Panel : public Widget {
public:
    explicit Panel(Size size = {});

    /// The colour's alpha is the opacity of the background alone.
    void setBackgroundColor(Color color) { setBackgroundGradient(color, color); }
    void setBackgroundGradient(Color top, Color bottom);
    void setBackgroundImage(std::string_view image, Slice slice) { look_.image = Skin(image, slice); }
    /// Keeps the slice.
    void setBackgroundImage(std::string_view image) { setBackgroundImage(image, look_.image.slice()); }

    bool isClipping() const { return look_.clipping; }
    void setClipping(bool clipping) { look_.clipping = clipping; }

    const std::optional<Flow>& flow() const { return look_.flow; }
    void setFlow(std::optional<Flow> flow);
    /// The panel is never smaller than this, whatever its fixed size or its content.
    void setMinimumSize(Size size);

    bool clipsAway(Vec2 point) const override;

protected:
    void copyLookTo(Panel& copy) const { copy.look_ = look_; }

    Ref<Widget> createCopy() const override;
    Size measure(Size fixed) override;
    void arrangeChildren() override;
    void onChildrenChanged() override;
    void draw(Renderer& renderer, const DrawState& state) override;
    void drawSubtree(Renderer& renderer, const DrawState& own, const DrawState& forChildren) override;

private:
    struct Look {
        Color top = color::CLEAR;
        Color bottom = color::CLEAR;
        Skin image;
        bool clipping = false;
        std::optional<Flow> flow;
        Size minimum;
    };

    Size atLeastMinimum(Size size) const;

    Look look_;
};

}  // namespace reef
