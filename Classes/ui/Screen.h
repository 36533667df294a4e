// What all screens have in common: how they are made, their background and lock, and how they are left.
#pragma once

#include <input/Input.h>
#include <scene/Director.h>

#include "ui/Button.h"
#include "ui/InputLock.h"

namespace vantoria {

constexpr Transition kToCategories{Transition::Kind::ProgressVertical, 0.5};
constexpr Transition kOnward{Transition::Kind::ProgressInOut, 1};
constexpr Transition kBackward{Transition::Kind::ProgressOutIn, 1};
constexpr Transition kAfresh{Transition::Kind::MoveInFromTop, 1};

constexpr const char* kCalmBackground = "LS_listing_BG.png";

/// A screen's constructor builds its nodes; its `init` sets them moving and starts to listen.
template <typename Self>
struct Creatable {
    static Ref<Self> create() {
        auto screen = std::make_shared<Self>();
        screen->init();
        return screen;
    }

    /// Screens know each other by this alone.
    static Ref<Scene> createScene() {
        auto scene = std::make_shared<Scene>();
        scene->addChild(create());
        return scene;
    }
};

class Screen : public Layer {
protected:
    explicit Screen(const std::string& backgroundAsset);

    /// Listens for the back key and switches input on again after the last screen's `leaveAfter`.
    void startInput();
    virtual void onBackKey() = 0;

    /// The timed scene change: nothing is heard any more, and `Leave` is called after the delay.
    template <auto Leave, typename Self>
    static void leaveAfter(Self& screen, double delay) {
        input().setEnabled(false);
        screen.template scheduleOnce<Leave>(screen, delay);
    }

    /// Leaves at once, with input still on.
    void leaveNow(Ref<Scene> next, Transition transition);

    /// Veils the screen while a saved picture is on its way.
    void showLoading(int z);

    /// Tells a developer where a touch ended, in a form to paste into a layout.
    static void logTouchPoint(Vec2 point);

    Sprite& backgroundSprite;
    InputLock inputLock{backgroundSprite};
};

/// A screen of buttons, which act when a finger goes down on them.
class MenuScreen : public Screen {
protected:
    using Screen::Screen;

    /// Hears touches at `node`'s place in the drawing order, and leaves them for those behind as well.
    void listenForTouches(Node& node);

    virtual void onTouchBegan(Vec2 point) = 0;
    virtual void onTouchEnded(Vec2 point) { logTouchPoint(point); }
};

}  // namespace vantoria
