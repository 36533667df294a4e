// The slider that stretches out beside the pencil or the eraser and sets its size.
#pragma once

#include <scene/Layer.h>

#include "ui/Button.h"

namespace vantoria {

class SizePopup final : public Layer {
public:
    enum class Closing { Gently, Springily, AtOnce };

    /// `height` moves it up beside its tool.
    explicit SizePopup(double height);

    bool isOpen() const { return opened; }
    void open();
    void close(Closing how);

    Vec2 brushScale() const { return preview.scale(); }

    /// Starts a drag if the point is on the open popup.
    bool tryGrab(Vec2 point);

    /// Follows the finger while a drag is under way.
    void Dragbar(Vec2 point);

    /// True if a drag was under way.
    bool letGo() { return std::exchange(sliderDragging, false); }

    /// Where the panel would lie if the popup were neither squeezed nor moved.
    Rect panelLayout() const { return panel.boundingBox(); }

private:
    Sprite& panel;
    Sprite& preview;
    Sprite& bar;
    Button& knob;
    bool opened = false;
    bool sliderDragging = false;
};

}  // namespace vantoria
