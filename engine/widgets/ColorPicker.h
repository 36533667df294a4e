// Mixes a colour: a rainbow bar for the hue beside a field of saturation and brightness.
#pragma once

#include <functional>

#include "scene/Sprite.h"

namespace engine {

/// 170 x 150 units, with its centre at (-53.5, -46) from its position.
class ColorPicker final : public Node {
public:
    explicit ColorPicker(Color3B initial);

    Color3B color() const { return picked; }

    /// Called whenever a touch changes the colour.
    void onValueChanged(std::function<void()> callback) { valueChanged = std::move(callback); }

    void setTouchEnabled(bool on) { touchEnabled = on; }

private:
    bool grab(const Touch& touch);
    void drag(const Touch& touch);
    void draw(const Affine& toWorld) override;
    void placeKnobs();

    Color3B picked;
    double hue = 0;  // 0 to 1, as are the two below
    double saturation = 0;
    double brightness = 0;
    std::optional<double> paintedHue;  // that of the field's picture

    Sprite& field;
    Sprite& hueBar;
    Sprite& fieldKnob;
    Sprite& hueKnob;
    const Sprite* held = nullptr;
    bool touchEnabled = true;
    std::function<void()> valueChanged;
};

}  // namespace engine
