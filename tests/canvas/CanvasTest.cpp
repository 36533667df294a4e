/*
 * Brings a test to the colouring stage of either canvas and carries out the steps the suites
 * share, by taps, keys and timed waits on the running game. Opening leads into entering a canvas,
 * which searches the line art's own file for blank paper and stores the place in spot. Filling,
 * drawing and looking at the pencil's colour all aim at spot, so they need a canvas to have been
 * entered first. Comparing two pictures for a changed area depends on none of this.
 */
#include "CanvasTest.h"

#include <canvas/CustomPlayArea.h>
#include <canvas/PlayArea.h>

namespace vantoria::testing {
namespace {

constexpr int kSpotSide = 48;

bool isBlankSquare(const Image& lineArt, int left, int top) {
    for (int y = top; y < top + kSpotSide; ++y) {
        for (int x = left; x < left + kSpotSide; ++x) {
            if (lineArt.at(x, y) != withAlpha(kWhite)) return false;
        }
    }
    return true;
}

/// Keeps to the middle of the picture, clear of the frame, the size popups and the watermark.
Vec2 findBlankSpot(const std::filesystem::path& lineArtFile, Vec2 centre) {
    const Image lineArt = readPng(lineArtFile).value();
    // Rows of the image count downwards and the game's y upwards, hence the minus for top. In an
    // image 460 wide, right = -150 gives left = 206 - 150 = 56. The offset is added to the centre
    // unscaled, so one image pixel must equal one unit of the canvas.
    for (int up = 110; up > -110; up -= 2) {
        for (int right = -150; right < 100; right += 2) {
            const int left = (lineArt.size.width - kSpotSide) / 2 + right;
            const int top = (lineArt.size.height - kSpotSide) / 2 - up;
            if (isBlankSquare(lineArt, left, top)) return {centre.x + right, centre.y + up};
        }
    }
    throw std::runtime_error(lineArtFile.string() + " has no blank spot");
}

// Ignores alpha, which the caller has to check itself.
bool lookAlike(Color4B a, Color4B b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) <= 8;
}

}  // namespace

void PrintTo(Kind kind, std::ostream* out) {
    *out << (kind == Kind::Picture ? "Picture" : "OwnPage");
}

void CanvasTest::open(Kind kind) {
    game.openCategories();
    enter(kind);
}

void CanvasTest::enter(Kind kind) {
    if (kind == Kind::OwnPage) {
        game.chooseCategory(kOwnPageCategory);
        return colourPage(1);
    }
    game.chooseCategory(2);
    game.choosePicture(3);
    spot = findBlankSpot(game.assets / "InnerItemSelect_2_3.png", {547, 379});
}

void CanvasTest::colourPage(int page) {
    game.choose(format("PA_linepatternthumb_%d.png", page));
    game.tapDone();
    spot = findBlankSpot(game.assets / format("PA_lineusepattern_%d.png", page), {537, 379});
}

void CanvasTest::leaveForCategories() {
    // The screen is looked at once, before the first press changes it. A picture canvas is two
    // screens away from the categories, an own page one.
    for (int screens = Game::isOn<PlayArea>() ? 2 : 1; screens > 0; --screens) {
        Game::pressBack();
        game.wait(3.2);
    }
}

void CanvasTest::pressBack() {
    Game::pressBack();
    game.wait(1.2);
}

void CanvasTest::takeUp(Vec2 tool) {
    game.choose(tool);
    game.choose(tool);
}

// For a stroke through (500, 300) the finger goes from (492, 308) to (508, 308).
void CanvasTest::beginStroke(Vec2 through) {
    Game::press(through + kFingerOffset - Vec2{8, 0});
    Game::moveTo(through + kFingerOffset + Vec2{8, 0});
}

void CanvasTest::stroke(Vec2 through) {
    beginStroke(through);
    Game::release(kOffThePaper);
}

void CanvasTest::fillAndDraw() {
    game.choose(kFillTool);
    pick(kRed);
    game.tap(spot);
    takeUp(kPencilTool);
    pick(kBlue);
    stroke(spot);
}

Color3B CanvasTest::pencilColour() {
    stroke(spot);
    return game.colourAt(spot);
}

void CanvasTest::addSticker(Vec2 at) {
    game.choose(kStickerButton);
    game.placeItem(Game::isOn<PlayArea>() ? "PA_sticker_1.png" : "PA_linesticker_1.png", at);
}

bool OnBothCanvases::isOnCanvas() {
    return isOwnPage() ? Game::isOn<CustomPlayArea>() : Game::isOn<PlayArea>();
}

std::optional<Rect> changedArea(const Image& before, const Image& after) {
    std::optional<Rect> area;
    for (int y = 120; y < 640; ++y) {
        for (int x = 200; x < 878; ++x) {
            const Vec2 point{x + 0.5, y + 0.5};
            const Color4B was = canvasPixel(before, point);
            const Color4B is = canvasPixel(after, point);
            // Pixels that are see-through in either picture are left out, as their colour depends
            // on what lies behind.
            if (was.a < 255 || is.a < 255 || lookAlike(was, is)) continue;
            if (!area) area = Rect{point, point};
            area->min.x = std::min(area->min.x, point.x);
            // Rows are visited in rising order, so the latest hit has the highest y and the first
            // one has already set the lowest.
            area->max = {std::max(area->max.x, point.x), point.y};
        }
    }
    // Empty if nothing differs. The corners are pixel centres, so a single changed pixel gives an
    // area of no size.
    return area;
}

}  // namespace vantoria::testing
