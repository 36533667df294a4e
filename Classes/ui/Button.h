// A picture that answers a tap with a pop and a bounce. Who may tap it, and when, is its owner's business.
#pragma once

#include "ui/Layout.h"

namespace vantoria {

void playTapSound();

struct ButtonLook {
    double rest = 1;
    double pressed = 0.9;
    bool squeezed = false;
};

/// For a button that stands on a screen; those in panels and popups are squeezed with their layer.
constexpr ButtonLook kSqueezed{.squeezed = true};

class Button final : public Sprite {
public:
    Button(const std::string& assetName, ButtonLook buttonLook);

    Vec2 restScale() const { return scaleOf(look.rest); }

    bool isHit(Vec2 point) const { return boundingBoxContains(point); }

    /// Hit, and neither dimmed nor moving.
    bool isReadyAt(Vec2 point) const { return isHit(point) && isEnabled() && isIdle(); }

    /// Hit, and running nothing but its endless idle loop.
    bool isLoopingAt(Vec2 point) const { return isHit(point) && runningActionCount() == 1; }

    /// A button that is not enabled is dimmed.
    bool isEnabled() const { return opacity() == 255; }
    void setEnabled(bool enabled) { setOpacity(enabled ? 255 : 150); }

    void press();

    /// Presses the button if it is ready at the point.
    bool tryPress(Vec2 point);

private:
    Vec2 scaleOf(double factor) const { return look.squeezed ? squeezedScale(factor) : plainScale(factor); }

    ButtonLook look;
};

Button& addButton(Node& parent, const std::string& asset, Vec2 at, ButtonLook look = {}, int z = 0);

}  // namespace vantoria
