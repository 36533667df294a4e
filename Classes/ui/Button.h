// A picture that answers a tap with a pop and a bounce, when it is at rest. Who may tap it is its owner's
// business.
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

    /// Starts the loop that the button runs for ever once it has arrived.
    void runIdleLoop(Action loop);

    /// For a button that answers even while it slides in or bounces.
    void answerWhileMoving() { answersWhileMoving = true; }

    /// A button that is not enabled is dimmed.
    bool isEnabled() const { return opacity() == 255; }
    void setEnabled(bool enabled) { setOpacity(enabled ? 255 : 150); }

    void press();

    /// Presses the button if it is hit and ready.
    bool tryPress(Vec2 point);

    /// Whether a tap on the point is the button's, which it is wherever it lands on it. The button presses
    /// and acts only if it is ready: a tap on a button that is not ready is lost, and nothing behind gets it.
    bool takeTap(Vec2 point, const std::function<void()>& act);

private:
    /// Neither dimmed nor moving. An endless idle loop is the button's rest, not a movement.
    bool isReady() const;

    Vec2 scaleOf(double factor) const { return look.squeezed ? squeezedScale(factor) : plainScale(factor); }

    ButtonLook look;
    bool hasIdleLoop = false;
    bool answersWhileMoving = false;
};

Button& addButton(Node& parent, const std::string& asset, Vec2 at, ButtonLook look = {}, int z = 0);

}  // namespace vantoria
