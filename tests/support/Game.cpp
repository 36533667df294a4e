/*
 * Plays the game for the tests with taps, wheel turns and waits. The open functions build on each
 * other, from launch through home and the categories to a grid and a picture, so each starts the
 * game afresh, while the choose functions carry on from the screen that shows. The last two turn
 * scene positions into image rows to read the canvas.
 */
#include "support/Game.h"

#include <Globals.h>
#include <HostCalls.h>

namespace vantoria::testing {
namespace {

constexpr Vec2 kListCentre{512, 354};
constexpr PixelSize kDrawingSize{678, 520};
constexpr int kDrawingLeft = 200;
constexpr int kDrawingTop = 640;

// The wait before a scene change, the transition, and the longest entrance.
constexpr double kUntilNextScreenRests = 3.2;

}  // namespace

Game::Game() {
    // The lambda keeps this, so a Game must stay where it was built.
    host.define(kOpenUrl, [this](const std::string&) { hostCalls.emplace_back("OpenUrl"); });
    host.define(kCallShare, [this](const std::string& name) { hostCalls.push_back("callShare " + name); });
}

void Game::scrollTo(const std::string& asset, Vec2 list) {
    for (int turn = 0; turn < 40; ++turn) {
        const double above = centreOf(*sprites(asset).at(0)).y - list.y;
        // A notch is 110 units, so one turn from 70 above ends 40 below and stops; a limit under
        // 55 could swing to and fro.
        if (std::abs(above) < 60) return;
        input().wheelTurned(list, above > 0 ? 1 : -1);
        wait(0.2);
    }
}

void Game::openHome() {
    launch();
    wait(1 + 3.4);
}

void Game::openCategories() {
    openHome();
    choose("play_Btn.png", kUntilNextScreenRests);
}

void Game::chooseCategory(int category) {
    const std::string tile = format("catagory_%d.png", category);
    scrollTo(tile, kListCentre);
    choose(tile, kUntilNextScreenRests);
}

void Game::choosePicture(int picture) {
    const std::string card = format("InnerItemSelect_%d_%d.png", globals.WhichPictureSelected, picture);
    scrollTo(card, kListCentre);
    choose(card, kUntilNextScreenRests);
}

void Game::openGrid(int category) {
    openCategories();
    chooseCategory(category);
}

void Game::openPicture(int category, int picture) {
    openGrid(category);
    choosePicture(picture);
}

void Game::openOwnPage() {
    openCategories();
    chooseCategory(kOwnPageCategory);
}

void Game::placeItem(const std::string& thumbnailAsset, Vec2 spot) {
    const auto roll = [](double fraction) { return static_cast<std::uint32_t>(fraction * 0xFFFFFFFF); };
    // Turns the spot back into the random numbers that yield it, x first: 595.5 gives 0.5. The
    // spot must lie within 350 to 841 and 181 to 440.
    environment.rigged = {roll((spot.x - 350) / 491), roll((spot.y - 181) / 259)};
    choose(thumbnailAsset, 0.5);
}

Image Game::drawing() {
    const Image whole = screen();
    Image part = Image::blank(kDrawingSize);
    for (int y = 0; y < kDrawingSize.height; ++y) {
        for (int x = 0; x < kDrawingSize.width; ++x) {
            // y counts up in the scene but down in an image: the top at 640 is row 128 of 768.
            part.set(x, y, whole.at(kDrawingLeft + x, whole.size.height - kDrawingTop + y));
        }
    }
    return part;
}

Color4B canvasPixel(const Image& picture, Vec2 point) {
    return picture.at(static_cast<int>(point.x) - kDrawingLeft, kDrawingTop - 1 - static_cast<int>(point.y));
}

}  // namespace vantoria::testing
