/*
 * Builds a colouring picture from a line art file and an outline file, merges stickers into both,
 * and takes strokes and fills on it. The stickers are photographed on the calling thread, while
 * decoding and merging go to a worker; showPicture collects the result and makes sprites of it.
 * Strokes have a render texture of their own and outlast a change of picture, whereas fills last
 * only until the line art sprite is rebuilt from the kept image.
 */
#include "canvas/DrawingSurface.h"

#include <core/Worker.h>
#include <storage/Files.h>

#include <algorithm>

#include "SavedPictures.h"

namespace vantoria {
namespace {

constexpr Vec2 kStrokesSize{656, 510};
constexpr Vec2 kStrokesCentre{538, 377};

// The texture's corner is at (210, 122), so strokes land 8 units below the finger.
constexpr Vec2 kStrokesOrigin{210, 130};

// Paint goes halfway under an item's lines, where the soft edge of the same lines in the outline lies over
// it.
constexpr int kPaintableUnderItems = 128;

// Multiplies two levels in which 255 stands for one, rounding to the nearest: times(128, 128) is
// 16511 / 255, so 64, and times(255, a) gives a back.
int times(int level, int alpha) {
    return (level * alpha + 127) / 255;
}

/// Calls `stick` with each pixel of a picture that `cover`, premultiplied and as large, lies over.
void forEachCovered(Image& picture, const Image& cover, const auto& stick) {
    // The loop runs over the cover's size, so the picture must not be smaller. Pixels under a
    // clear part of the cover stay as they are.
    for (int y = 0; y < cover.size.height; ++y) {
        for (int x = 0; x < cover.size.width; ++x) {
            if (const Color4B over = cover.at(x, y); over.a > 0)
                picture.set(x, y, stick(picture.at(x, y), over));
        }
    }
}

/// The line art keeps its rule: opaque white, which takes paint, or black of any alpha.
void stickOnLineArt(Image& lineArt, const Image& cover) {
    // Lays the cover over the pixel, then sorts the result by how much white is left. Black of
    // alpha 200 over opaque white leaves white 55 and alpha 255, so the pixel becomes black of
    // alpha 200; black of alpha 100 leaves white 155 and the pixel stays paintable.
    forEachCovered(lineArt, cover, [](Color4B under, Color4B over) {
        const int white = over.r + times(times(under.r, under.a), 255 - over.a);
        const int alpha = over.a + times(under.a, 255 - over.a);
        return white >= kPaintableUnderItems ? withAlpha(kWhite)
                                             : withAlpha(kBlack, static_cast<std::uint8_t>(alpha - white));
    });
}

/// Black on clear: within the cover its black takes the place of the outline's.
void stickOnOutline(Image& outline, const Image& cover) {
    // Ink is the black share of the cover. Opaque white has ink 0 and wipes the line beneath it;
    // opaque black has ink 255 and replaces it.
    forEachCovered(outline, cover, [](Color4B under, Color4B over) {
        const int ink = over.a - over.r;
        return withAlpha(kBlack,
                         static_cast<std::uint8_t>(ink + times(times(under.a, 255 - over.a), 255 - ink)));
    });
}

}  // namespace

DrawingSurface::DrawingSurface(Node& canvasLayer, const SurfaceStyle& surfaceStyle)
    : canvas(canvasLayer),
      style(surfaceStyle),
      drawingAreaSprite(addSprite(canvas, "Drawing_Area.png", {538, 376})),
      strokeTexture(addAt(canvas, std::make_shared<RenderTexture>(designPixels(kStrokesSize)), kStrokesCentre,
                          depth::kStrokes)) {
    addSprite(canvas, "PA_Drawing_Area_blank.png", {538, 375.5}, meanScale(1.01), style.frameZ);
    brushStamp.preload();
}

void DrawingSurface::preparePicture(const std::string& lineArtAsset, const std::string& outlineAsset,
                                    std::span<Sprite* const> stuckOn) {
    prepared = Preparation{.lineArtAsset = lineArtAsset,
                           .outlineAsset = outlineAsset,
                           .items = {stuckOn.begin(), stuckOn.end()},
                           .pictures = {}};
    // Only the size is needed before the photograph, so the full decoding is left to the worker.
    const auto lineArtFile = files().findAsset(lineArtAsset);
    const auto size = lineArtFile ? readPngSize(*lineArtFile) : std::nullopt;

    // The items are photographed now, in the order in which they are drawn.
    std::optional<Image> cover;
    // Without a readable size or without items there is no cover, and the worker returns the plain
    // line art.
    if (size && size->area() > 0 && !stuckOn.empty()) {
        // The line art is placed by its centre, so half its size leads to the corner: at (537,
        // 379), a size of 600 by 400 units starts at (237, 179).
        const Vec2 corner = style.lineArtAt - size->inUnits() * 0.5;
        cover = photograph(canvas, corner, *size, [&] {
                    // Walking the canvas's children rather than the span gives the drawing order,
                    // and the test leaves out everything else on the canvas.
                    for (const Ref<Node>& child : canvas.children()) {
                        if (std::ranges::find(stuckOn, child.get()) != stuckOn.end()) child->visit();
                    }
                })->pixels();
    }

    // The job captures paths and the cover by value and not this object, so it shares no state
    // with the frame.
    prepared->pictures = worker().run(
        [lineArtFile, outlineFile = files().findAsset(outlineAsset), cover = std::move(cover)]() {
            Pictures made{.lineArt = lineArtFile ? readPng(*lineArtFile).value_or(Image{}) : Image{},
                          .outline = std::nullopt};
            // The cover fits pixel for pixel or not at all. On this way out itemsStuckOn stays
            // false and the items remain visible nodes.
            if (!cover || made.lineArt.size != cover->size) return made;
            stickOnLineArt(made.lineArt, *cover);
            made.itemsStuckOn = true;
            if (outlineFile) made.outline = readPng(*outlineFile);
            if (made.outline && made.outline->size == cover->size) {
                stickOnOutline(*made.outline, *cover);
            } else {
                // An outline that is unreadable or of another size is dropped, and showPicture
                // then keeps the asset's own texture.
                made.outline.reset();
            }
            return made;
        });
}

void DrawingSurface::showPicture(const std::string& lineArtAsset, const std::string& outlineAsset,
                                 std::span<Sprite* const> stuckOn) {
    // Names and item pointers are compared, not positions: a prepared picture holds the items as
    // they stood when it was made.
    const bool isPrepared = prepared && prepared->lineArtAsset == lineArtAsset &&
                            prepared->outlineAsset == outlineAsset &&
                            std::ranges::equal(prepared->items, stuckOn);
    if (!isPrepared) preparePicture(lineArtAsset, outlineAsset, stuckOn);
    // Waits if the worker is not done. The future can be read only once, which is why the
    // preparation is reset below.
    Pictures made = prepared->pictures.get();

    outlineSprite.emplace(
        addSprite(canvas, outlineAsset, style.outlineAt, plainScale(style.outlineScale), depth::kOutline));
    if (made.outline) (*outlineSprite)->setTexture(Texture::fromImage(std::move(*made.outline)));
    lineArt = std::move(made.lineArt);
    // Only items that really went into the pixels are hidden; otherwise they would vanish from the
    // screen.
    if (made.itemsStuckOn) stuckOnItems = std::move(prepared->items);
    for (Sprite* item : stuckOnItems) item->setVisible(false);
    prepared.reset();
    loadLineArt();
}

void DrawingSurface::hidePicture() {
    lineArtSprite.reset();
    outlineSprite.reset();
    lineArt = {};
    // The exchange empties the list, so hiding twice does not show the items a second time.
    for (Sprite* item : std::exchange(stuckOnItems, {})) item->setVisible(true);
}

// Makes a fresh sprite from the unpainted image. Replacing the old sprite is what removes its
// fills, and Clear_RT relies on that.
void DrawingSurface::loadLineArt() {
    const Ref<CCSpriteFloodFill> sprite = style.makeLineArt();
    sprite->spriteWithImage(lineArt);
    lineArtSprite.emplace(addAt(canvas, sprite, style.lineArtAt, style.lineArtZ));
}

void DrawingSurface::stroke(const Touch& touch, const Brush& brush) {
    brushStamp.setScale(brush.scale);
    brushStamp.setColor(brush.colour);
    brushStamp.setBlend(brush.blend);

    const Vec2 origin = design(kStrokesOrigin);
    const double distance = touch.delta().length();
    strokeTexture.record([&] {
        // Puts a stamp at each unit from the new location back towards the previous one: a move of
        // 12.5 gives 13 stamps. A touch that has not moved gives none, so the division by distance
        // never meets zero.
        for (int step = 0; step < distance; ++step) {
            brushStamp.setPosition(lerp(touch.location, touch.previousLocation, step / distance) - origin);
            brushStamp.visit();
        }
    });
}

void DrawingSurface::fill(Vec2 point, Color3B colour) {
    if (lineArtSprite) (*lineArtSprite)->fillFromPoint(point, withAlpha(colour));
}

void DrawingSurface::Clear_RT() {
    strokeTexture.clear();
    if (lineArtSprite) loadLineArt();
}

}  // namespace vantoria
