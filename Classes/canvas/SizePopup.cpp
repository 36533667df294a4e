/*
 * Unfolds a slider and turns a finger's place along it into one of nine brush sizes. tryGrab
 * starts a drag, Dragbar follows it and letGo ends it. The chosen size is stored nowhere but in
 * the preview's scale, which brushScale returns.
 */
#include "canvas/SizePopup.h"

#include <algorithm>

#include "Globals.h"

namespace vantoria {
namespace {

struct BrushSize {
    double fromX;
    double scale;
};

constexpr double kSliderEnd = 890;
// Must stay sorted from the largest fromX down, because Dragbar takes the first row that x
// reaches. At 800 the first four rows fail and 772 matches, giving 0.7.
constexpr std::array kBrushSizes{
    BrushSize{.fromX = 880, .scale = 1.1}, BrushSize{.fromX = 866, .scale = 1.0},
    BrushSize{.fromX = 851, .scale = 0.9}, BrushSize{.fromX = 801, .scale = 0.8},
    BrushSize{.fromX = 772, .scale = 0.7}, BrushSize{.fromX = 762, .scale = 0.6},
    BrushSize{.fromX = 752, .scale = 0.5}, BrushSize{.fromX = 742, .scale = 0.4},
    BrushSize{.fromX = 725, .scale = 0.3},
};

constexpr Vec2 kFolded{0, 1};

}  // namespace

SizePopup::SizePopup(double height)
    : panel(addSprite(*this, "Sizepanel.png", {801, 547})),
      preview(addSprite(*this, "PA_Brush_size.png", {692, 550})),
      bar(addSprite(*this, "PA_bar_panel.png", {807, 548})),
      knob(addButton(*this, "Bar_Drag_controll.png", {880, 546})) {
    setAnchor({1, 0.5});
    setScale(kFolded);
    setPosition({0, height});
}

void SizePopup::open() {
    opened = true;
    run(easeIn(0.5, scaleTo(0.2, {globals.Btn_Scale_X, 1})));
}

void SizePopup::close(Closing how) {
    // Cleared before the fold starts, so touches during the animation are refused and a drag under
    // way ends.
    opened = sliderDragging = false;
    const Action fold = scaleTo(how == Closing::AtOnce ? 0 : 0.2, kFolded);
    run(how == Closing::Springily ? easeElasticOut(0.5, fold) : easeIn(0.5, fold));
}

bool SizePopup::tryGrab(Vec2 point) {
    if (!opened || !isIdle()) return false;
    // Grabbing the knob leaves the size alone, while a touch elsewhere on the panel moves the knob
    // there at once.
    if (!sliderDragging && knob.isHit(point)) {
        knob.press();
        sliderDragging = true;
        return true;
    }
    if (!panel.boundingBoxContains(point)) return false;
    playTapSound();
    // Has to be set before the call below, as Dragbar ignores the point when no drag is under way.
    sliderDragging = true;
    Dragbar(point);
    return true;
}

void SizePopup::Dragbar(Vec2 point) {
    // The sizes lie along the bar, so the finger is read in the popup's own space, squeeze and all.
    const std::optional<Vec2> onPopup = toLocal(point);
    if (!sliderDragging || !onPopup) return;
    // Brings x to the units of the size table; the knob below takes the undivided value.
    const double x = onPopup->x / POSITION_X();
    const auto* size =
        std::ranges::find_if(kBrushSizes, [x](const BrushSize& row) { return x >= row.fromX; });
    // Left of 725 or right of 890 the knob and the size keep their last values, and the drag goes
    // on.
    if (x > kSliderEnd || size == kBrushSizes.end()) return;
    knob.setPosition({onPopup->x, knob.position().y});
    preview.setScale(meanScale(size->scale));
}

}  // namespace vantoria
