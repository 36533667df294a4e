/*
 * Draws miniatures and font samples as rounded cards with a frame and a shadow. All go through
 * `drawCard`, which takes the face as a callback and clips it to the card. Miniatures fill the
 * height of the card with an SVG; samples measure a word in the given font and scale it to the
 * space left. The finished surface is then turned into a bitmap.
 */
#include "picture/Cards.h"

#include "TextFile.h"
#include "picture/LineArt.h"

#include <cairo-ft.h>

#include <algorithm>
#include <numbers>

namespace art {
namespace {

constexpr Pixel kFrameColour{0x5b, 0x3a, 0x29, 255};
constexpr Pixel kShadowColour{0x5b, 0x3a, 0x29, 64};
constexpr Pixel kSamplePaper{0xff, 0xfb, 0xf0, 255};
constexpr Pixel kSampleInk{0x2e, 0x1c, 0x12, 255};
constexpr double kFrameWidth = 3.5;
constexpr double kCornerRadius = 13;
constexpr double kShadowDrop = 3;

// A miniature is a little squarer than its page, which loses a strip at each side but shows larger.
constexpr double kMiniatureAspect = 1.18;
// At a sixth of its size a page keeps its lines only if they are drawn this wide.
constexpr int kMiniatureLineWidth = 7;

constexpr const char* kSampleWord = "Hello";
constexpr double kSampleMargin = 7;
// The text panel cuts off the top of its first sample, and its right edge lies under the buttons.
constexpr double kSampleClearance = 7;

void traceCard(cairo_t* pen, Box card) {
    constexpr double kQuarter = std::numbers::pi / 2;
    // The inset rectangle has the centres of the corner circles as its corners. A card of 100 x 80
    // at (0, 0) gives 74 x 54 at (13, 13).
    const auto [x, y, width, height] = card.inset(kCornerRadius);
    // Without this cairo would draw a line from the current point to the first arc. The straight
    // edges come about in the same way, as lines between one arc and the next.
    cairo_new_sub_path(pen);
    cairo_arc(pen, x + width, y + height, kCornerRadius, 0, kQuarter);
    cairo_arc(pen, x, y + height, kCornerRadius, kQuarter, 2 * kQuarter);
    cairo_arc(pen, x, y, kCornerRadius, 2 * kQuarter, 3 * kQuarter);
    cairo_arc(pen, x + width, y, kCornerRadius, 3 * kQuarter, 4 * kQuarter);
    cairo_close_path(pen);
}

void drawCard(Surface& surface, Box card, Pixel paper, const auto& drawFace) {
    cairo_t* pen = surface.pen();
    surface.setColour(kShadowColour);
    // The frame's line is centred on the card's edge and reaches 1.75 beyond it, so the shadow is
    // grown by as much to match the frame's outer edge.
    traceCard(pen, card.inset(-kFrameWidth / 2).moved(0, kShadowDrop));
    cairo_fill(pen);
    {
        // The clip must end with this block, or it would cut off the outer half of the frame. The
        // frame comes last and covers the edge of the face.
        const SavedPen saved(surface);
        traceCard(pen, card);
        cairo_clip(pen);
        surface.setColour(paper);
        cairo_paint(pen);
        drawFace();
    }
    surface.setColour(kFrameColour);
    cairo_set_line_width(pen, kFrameWidth);
    traceCard(pen, card);
    cairo_stroke(pen);
}

Bitmap thumbnail(const Svg& drawing, AssetSize size) {
    Surface surface(size);
    const Box room = surface.bounds().inset(kFrameWidth);
    const Box card = room.centred(room.width, room.width / kMiniatureAspect);
    // The drawing keeps its own aspect at full card height. On a card of 118 x 100, one with an
    // aspect of 1.3 is 130 wide and loses 6 at each side to the clip.
    drawCard(surface, card, kWhite,
             [&] { drawing.draw(surface, card.centred(card.height * drawing.aspect(), card.height)); });
    return surface.toBitmap();
}

void useFont(cairo_t* pen, const std::filesystem::path& font) {
    const Handle<FcPattern, FcPatternDestroy> pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FILE, reinterpret_cast<const FcChar8*>(font.c_str()));
    FcPatternAddInteger(pattern.get(), FC_INDEX, 0);
    // Hinting would bend the outlines to the pixel grid at the measuring size, and the word is
    // scaled after that.
    FcPatternAddBool(pattern.get(), FC_HINTING, FcFalse);
    const Handle<cairo_font_face_t, cairo_font_face_destroy> face(
        cairo_ft_font_face_create_for_pattern(pattern.get()));
    // The pen takes its own reference to the face, so the handle may let go at the end of this
    // function.
    cairo_set_font_face(pen, face.get());
}

// Fonts of one nominal size differ widely, so the word is measured and scaled to fit.
void writeToFit(cairo_t* pen, const char* word, Box room) {
    constexpr double kMeasuringSize = 200;
    cairo_set_font_size(pen, kMeasuringSize);
    cairo_text_extents_t ink{};
    cairo_text_extents(pen, word, &ink);
    // The tighter direction decides. Ink of 400 x 150 in a room of 86 x 46 gets 0.215, not 0.307,
    // and comes out 86 x 32.25.
    const double scale = std::min(room.width / ink.width, room.height / ink.height);
    const Box place = room.centred(ink.width * scale, ink.height * scale);
    cairo_translate(pen, place.x, place.y);
    cairo_scale(pen, scale, scale);
    // The bearings lead from the text's origin to the top left of its ink. Taking them off puts
    // the ink itself, not the origin, in the corner of `place`.
    cairo_move_to(pen, -ink.x_bearing, -ink.y_bearing);
    cairo_text_path(pen, word);
    cairo_fill(pen);
}

}  // namespace

Bitmap pageThumbnail(const std::filesystem::path& source, AssetSize size) {
    return thumbnail(withLineWidth(source, kMiniatureLineWidth), size);
}

Bitmap patternThumbnail(const std::filesystem::path& source, AssetSize size) {
    return thumbnail(Svg(readFile(source)), size);
}

Bitmap fontSample(const std::filesystem::path& font, AssetSize size) {
    Surface surface(size);
    const Box card = surface.bounds().inset(kSampleClearance);
    drawCard(surface, card, kSamplePaper, [&] {
        surface.setColour(kSampleInk);
        useFont(surface.pen(), font);
        writeToFit(surface.pen(), kSampleWord, card.inset(kSampleMargin));
    });
    return surface.toBitmap();
}

}  // namespace art
