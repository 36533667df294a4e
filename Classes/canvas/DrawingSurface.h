// The paper and what is coloured on it. From the bottom: paper, fills, strokes, outline, frame.
#pragma once

#include <scene/RenderTexture.h>

#include <future>
#include <span>

#include "canvas/CanvasStyle.h"

namespace vantoria {

struct Brush {
    Vec2 scale;
    Color3B colour = kWhite;
    Blend blend = Blend::Over;
};

class DrawingSurface : Pinned {
public:
    DrawingSurface(Node& canvasLayer, const SurfaceStyle& surfaceStyle);

    /// Shows a picture without any fills. The strokes stay.
    ///
    /// The items become part of the picture for as long as it shows: each covers it within its outline, to
    /// the eye and to the fill, and the items' lines join the outline, which must lie exactly over the line
    /// art.
    void showPicture(const std::string& lineArtAsset, const std::string& outlineAsset,
                     std::span<Sprite* const> stuckOn = {});
    void hidePicture();

    /// Begins to make that picture away from the frame, with the items as they stand now, so that showing it
    /// later takes little time.
    void preparePicture(const std::string& lineArtAsset, const std::string& outlineAsset,
                        std::span<Sprite* const> stuckOn);

    bool contains(Vec2 point) const { return drawingAreaSprite.boundingBoxContains(point); }

    /// Stamps the brush along the touch's latest move.
    void stroke(const Touch& touch, const Brush& brush);
    void fill(Vec2 point, Color3B colour);

    /// Wipes the strokes, and the fills if a picture is shown.
    void Clear_RT();

private:
    struct Pictures {
        Image lineArt;
        std::optional<Image> outline;  ///< With the items' lines, where it fits them.
        bool itemsStuckOn = false;
    };

    struct Preparation {
        std::string lineArtAsset;
        std::string outlineAsset;
        std::vector<Sprite*> items;
        std::future<Pictures> pictures;
    };

    void loadLineArt();

    Node& canvas;
    const SurfaceStyle& style;
    Sprite& drawingAreaSprite;
    RenderTexture& strokeTexture;
    Sprite brushStamp{"small_white_Round.png"};
    Image lineArt;
    std::optional<Preparation> prepared;
    std::vector<Sprite*> stuckOnItems;
    std::optional<Attached<CCSpriteFloodFill>> lineArtSprite;
    std::optional<Attached<Sprite>> outlineSprite;
};

}  // namespace vantoria
