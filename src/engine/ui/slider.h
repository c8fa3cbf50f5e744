#pragma once

#include "engine/ui/progress_bar.h"

namespace reef {

/// A bar whose percentage the player sets, in whole numbers, by dragging a knob. A touch on it counts as `ended`
/// wherever it is lifted, so `onTap` hears the end of every adjustment.
class Slider : public ProgressBar {
public:
    explicit Slider(std::string_view filling = {}, Slice slice = {});

    void setKnob(std::string_view normal, std::string_view pressed = {}, std::string_view disabled = {});
    /// Hears every change that the player makes.
    void onChange(std::function<void(float percent)> handler) { changeHandler_ = std::move(handler); }

    /// A bar is thin, so the whole reach of the knob takes touches.
    bool acceptsTouchAt(Vec2 point) const override;
    bool keepsTouch(const Touch&) const override { return true; }

protected:
    Ref<Widget> createCopy() const override;
    void onTouched(const Touch& touch) override;
    bool completesTouch(const Touch&) const override { return true; }
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Skin knob_;
    Skin pressedKnob_;
    Skin disabledKnob_;
    std::function<void(float)> changeHandler_;
};

}  // namespace reef
