// An X server of the test's own, with a mouse and a keyboard.
//
// Its screen is as large as the game's window, so points are design units with the origin at the bottom left.
#pragma once

#include <graphics/Image.h>

#include <memory>

#include "Process.h"

namespace vantoria::testing {

constexpr PixelSize kDisplaySize{1024, 768};

/// What the mouse or the keyboard does, in the words of xdotool.
namespace gesture {

Words tap(Vec2 point);
Words doubleTap(Vec2 point);
Words drag(Vec2 from, Vec2 to);
Words wheelDown(Vec2 point);
Words keys(Words keysyms);

}  // namespace gesture

class VirtualDisplay : Pinned {
public:
    VirtualDisplay();
    ~VirtualDisplay();

    /// The value for DISPLAY.
    const std::string& name() const { return displayName; }

    Image screenshot() const;
    void perform(Words gesture) const;
    void setKeyboardLayout(const std::string& layout) const;
    void setKeyRepeat(bool on) const;

    /// Top-level windows of any program, hidden ones too.
    unsigned windowCount() const;

    // The window titled "Vantoria"
    PixelSize windowSize() const;
    bool windowHasProperty(const char* property) const;

    /// As a window manager does when it grants fullscreen.
    void fillScreenWithWindow() const;
    void closeWindow() const;

private:
    struct Connection;

    unsigned long window() const;

    Process server;
    std::string displayName;
    std::unique_ptr<Connection> connection;
};

}  // namespace vantoria::testing
