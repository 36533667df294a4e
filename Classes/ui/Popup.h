// A panel over a dimmed screen, which grows out of the centre and shrinks back into it.
// Nothing scrolls behind it while it is open.
#pragma once

#include <scene/Layer.h>

#include "ui/Button.h"

namespace vantoria {

class Popup : public Layer {
public:
    /// Starts closed.
    explicit Popup(const std::string& backgroundAsset);

    /// True from the moment it starts to grow until the moment it starts to shrink.
    bool isOpen() const { return opened; }
    void open();
    void close();

protected:
    /// Presses one of the popup's buttons if neither that nor the popup is moving.
    bool tryPress(Button& button, Vec2 point) { return isIdle() && button.tryPress(point); }

    virtual void onOpening() {}
    virtual void onFullyGrown() {}
    virtual void onClosing() {}

private:
    void setOpen(bool on);

    bool opened = false;
};

}  // namespace vantoria
