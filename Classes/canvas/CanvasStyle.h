// All in which the two canvases differ, apart from the order of their stages and their save.
#pragma once

#include <scene/Layer.h>
#include <widgets/EditBox.h>

#include <array>
#include <span>

#include "Globals.h"
#include "painting/CCSpriteFloodFill.h"
#include "ui/Button.h"

namespace vantoria {

/// Whether a touch goes on to the later tests.
enum class Flow { GoOn, Stop };

enum class Stage {
    Colouring,
    Items,  ///< Stickers and labels: decorating a picture, or composing a page.
};

/// The z-orders that both canvases share. From `kPanel` upwards nothing is part of the picture.
namespace depth {
constexpr int kBackdrop = 1;
constexpr int kStrokes = 3;
constexpr int kOutline = 4;
constexpr int kPanel = 20;
constexpr int kControls = 30;
constexpr int kPopup = 50;
constexpr int kEditBox = 51;
constexpr int kColourResetPopup = 60;
constexpr int kLoading = 100;
}  // namespace depth

/// A popup's button gets to finish its bounce before the popup closes.
constexpr double kPopupCloseDelay = 0.5;

struct SurfaceStyle {
    Ref<CCSpriteFloodFill> (*makeLineArt)();
    Vec2 lineArtAt;
    int lineArtZ;
    Vec2 outlineAt;
    double outlineScale;
    int frameZ;
};

/// What a paged panel lists.
struct Thumbnails {
    const char* assetFormat;
    int count;
    ButtonLook look;
    double contentHeight;
    double firstY;
    double spacing;
    std::span<const double> pagePercents;
};

struct ItemDepths {
    int resting;
    int held;
    int frame;
};

struct LabelFont {
    const char* file;
    const char* family;
    int size = 25;
};

constexpr std::size_t kFontCount = 14;

struct CanvasStyle {
    Stage firstStage;
    Ref<Scene> (*previousScene)();
    Ref<Scene> (*freshScene)();
    bool Globals::*isPencilTap;
    bool Globals::*isFloodFillTap;
    bool logsTouches;

    SurfaceStyle surface;

    /// The left panel of the item stage: background patterns, or pages to colour.
    Thumbnails patterns;

    const char* stickerFormat;
    double stickerThumbnailScale;
    ItemDepths stickerDepths;

    const char* fontSampleFormat;
    std::array<LabelFont, kFontCount> fonts;
    ItemDepths labelDepths;
    std::uint8_t newLabelFrameOpacity;
    EditBox::InputMode inputMode;
};

}  // namespace vantoria
