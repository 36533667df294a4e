// Plays the game as a child does: by looking for a picture on the screen and tapping it.
#pragma once

#include <LaunchHandler.h>

#include "support/Rig.h"

namespace vantoria::testing {

// Where the canvases' controls rest.
constexpr Vec2 kBackIcon{79, 704};
constexpr Vec2 kDoneIcon{945, 704};
constexpr Vec2 kPencilTool{970, 580};
constexpr Vec2 kFillTool{970, 480};
constexpr Vec2 kEraserTool{970, 380};
constexpr Vec2 kClearTool{970, 280};
constexpr Vec2 kRestartTool{970, 180};
constexpr Vec2 kYesButton{433, 277};
constexpr Vec2 kNoButton{585, 277};
constexpr Vec2 kCustomColourButton{70, 160};
constexpr Vec2 kStickerButton{970, 445};
constexpr Vec2 kTextButton{970, 308};

/// Where a slot's swatch is while its page is shown.
constexpr Vec2 swatchSpot(int slot) {
    const int row = (slot - 1) % 12 / 2;
    return {slot % 2 == 1 ? 49.0 : 92.0, 545.0 - 56 * row};
}

class Game : public Rig {
public:
    Game();
    ~Game() { quit(); }

    /// Up to the first frame of the splash. Launching again is a restart on the same data folder.
    void launch() { start(launchHandler); }

    template <typename Screen>
    static bool isOn() {
        return !all<Screen>().empty();
    }

    using Rig::tap;
    void tap(const std::string& asset) { tap(where(asset)); }

    /// A tap, and a wait for whatever it started: by default longer than any bounce, slide or short lock.
    void choose(const auto& what, double seconds = 1.2) {
        tap(what);
        wait(seconds);
    }

    /// Turns the wheel over `list` until the asset is near that point.
    void scrollTo(const std::string& asset, Vec2 list);

    // Each launches the game and ends with its screen at rest and listening.
    void openHome();
    void openCategories();
    void openGrid(int category);
    void openPicture(int category, int picture);
    void openOwnPage();

    // One step each, from the screen before.
    void chooseCategory(int category);
    void choosePicture(int picture);

    /// On a canvas: to the second stage, or from there to the share screen.
    void tapDone() { choose(kDoneIcon, 2.6); }

    // With the panel open and the thumbnail in its window. Items land within (350, 181) to (841, 440).
    void placeItem(const std::string& thumbnailAsset, Vec2 spot);

    /// The 678 x 520 part of the screen that a save takes, at the default window size.
    Image drawing();

    /// What the game asked of its host: "OpenUrl", or "callShare" and its argument.
    std::vector<std::string> hostCalls;

private:
    LaunchHandler launchHandler;
};

/// The pixel of a saved picture, or of `Game::drawing`, that shows a point of the canvas.
Color4B canvasPixel(const Image& picture, Vec2 point);

}  // namespace vantoria::testing
