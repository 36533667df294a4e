#include "canvas/DrawingSurface.h"

#include <storage/Files.h>

namespace vantoria {
namespace {

constexpr Vec2 kStrokesSize{656, 510};
constexpr Vec2 kStrokesCentre{538, 377};

// The texture's corner is at (210, 122), so strokes land 8 units below the finger.
constexpr Vec2 kStrokesOrigin{210, 130};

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

void DrawingSurface::showPicture(const std::string& lineArtAsset, const std::string& outlineAsset) {
    outlineSprite.emplace(
        addSprite(canvas, outlineAsset, style.outlineAt, plainScale(style.outlineScale), depth::kOutline));
    lineArtFile = lineArtAsset;
    loadLineArt();
}

void DrawingSurface::hidePicture() {
    lineArtSprite.reset();
    outlineSprite.reset();
}

void DrawingSurface::loadLineArt() {
    const auto path = files().findAsset(lineArtFile);
    const Ref<CCSpriteFloodFill> sprite = style.makeLineArt();
    sprite->spriteWithImage((path ? readPng(*path) : std::nullopt).value_or(Image{}));
    lineArtSprite.emplace(addAt(canvas, sprite, style.lineArtAt, style.lineArtZ));
}

void DrawingSurface::stroke(const Touch& touch, const Brush& brush) {
    brushStamp.setScale(brush.scale);
    brushStamp.setColor(brush.colour);
    brushStamp.setBlend(brush.blend);

    const Vec2 origin = design(kStrokesOrigin);
    const double distance = touch.delta().length();
    strokeTexture.record([&] {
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
