#pragma once

#include <string>

#include "engine/ui/panel.h"

namespace reef {

class Shapes;

/// A bar that shows the left part of its picture by clipping it, so that the picture's ends keep their shape.
class LoadingBar : public Panel {
public:
    /// Pictures are found by name, as frames or as files. Insets make them nine-slice pictures.
    struct Params {
        std::string image;
        Slice imageCapInsets;
        Size size;
        std::string background;
        Slice backgroundCapInsets;
        Size backgroudSize;
    };

    explicit LoadingBar(Params params) : params_(std::move(params)) {}

    /// Kept within 0 to 100.
    void setPercent(float percent);
    float getPercent() const { return percent_; }

private:
    void onCreate() override;

    Params params_;
    /// Covers the part that is not filled.
    Ref<Shapes> stencil_;
    float percent_ = 0;
};

}  // namespace reef
