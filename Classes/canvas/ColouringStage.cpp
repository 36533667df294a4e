/*
 * Turns touches into tool, colour and popup changes, and into strokes and fills on the drawing
 * surface. A new touch goes to the open popup first, then to the panels, then to the tools and
 * swatches. Moves and releases arrive through `stroke` and `fill`, which read the `DrawingMode`
 * shared with the toolbox and the canvas. The pencil takes either the picker's colour or the
 * selected swatch, depending on which was chosen last.
 */
#include "canvas/ColouringStage.h"

namespace vantoria {
namespace {

constexpr double kChoiceLock = 0.5;
// Longer than kPopupCloseDelay: the popup is told to close after 0.5 seconds and the paper is
// wiped after 0.7.
constexpr double kClearDelay = 0.7;

ColourPickerPopup& Create_Color_Picker(Node& canvas) {
    return canvas.addChild(std::make_shared<ColourPickerPopup>(), depth::kPopup);
}

ConfirmPopup& Create_Delete_Popup(Node& canvas) {
    return canvas.addChild(std::make_shared<ConfirmPopup>("alert_popUp-BG.png"), depth::kPopup);
}

ConfirmPopup& Create_Refresh_Popup(Node& canvas) {
    return canvas.addChild(std::make_shared<ConfirmPopup>("refreshpopup.png"), depth::kPopup);
}

ConfirmPopup& Create_ColourReset_Popup(Node& canvas) {
    return canvas.addChild(std::make_shared<ConfirmPopup>("colorresetpopup.png"), depth::kColourResetPopup);
}

}  // namespace

// The member order matters: the palette is built with the picker's first colour, so the picker
// must come before it, and `setting` before them all.
ColouringStage::ColouringStage(Setting canvasParts)
    : setting(std::move(canvasParts)),
      tools(setting.canvas, setting.mode),
      picker(Create_Color_Picker(setting.canvas)),
      palette(setting.canvas.addChild(std::make_shared<Palette>(picker->mixedColour()), depth::kControls)),
      clearPopup(Create_Delete_Popup(setting.canvas)),
      restartPopup(Create_Refresh_Popup(setting.canvas)),
      colourResetPopup(Create_ColourReset_Popup(setting.canvas)) {}

void ColouringStage::slideAway(double wait) {
    tools.CloseBarPanel();
    tools.slideAway(wait);
    palette->slideAway(wait);
}

void ColouringStage::slideBack() {
    tools.slideBack();
    palette->slideHome();
}

bool ColouringStage::isPopupOpen() const {
    return picker->isOpen() || clearPopup->isOpen() || restartPopup->isOpen() || colourResetPopup->isOpen();
}

bool ColouringStage::dismissPopup() {
    // The picker stands apart from the loop because its No also takes the pencil back to the
    // selected swatch.
    if (picker->isOpen()) {
        usePickerColour = false;
        Close_ColorPicker_popup();
        return true;
    }
    // Escape answers every question No, this one too, rather than leave the picture unsaved behind it.
    for (Popup* popup : {&*clearPopup, &*restartPopup, &*colourResetPopup}) {
        if (!popup->isOpen()) continue;
        popup->close();
        return true;
    }
    return false;
}

void ColouringStage::touchBegan(Vec2 point) {
    touchOpenPopup(point);
    if (isPopupOpen()) return;
    if (touchPanels(point) == Flow::Stop) return;
    touchToolsAndSwatches(point);
}

void ColouringStage::touchOpenPopup(Vec2 point) {
    if (picker->isOpen()) return answerPicker(picker->answerAt(point));
    if (clearPopup->isOpen()) return answerClear(clearPopup->answerAt(point));
    if (restartPopup->isOpen()) return answerRestart(restartPopup->answerAt(point));
    if (colourResetPopup->isOpen()) return answerColourReset(colourResetPopup->answerAt(point));
}

void ColouringStage::answerPicker(Answer answer) {
    if (answer == Answer::No) {
        usePickerColour = false;
        picker->scheduleOnce<&ColouringStage::Close_ColorPicker_popup>(*this, kPopupCloseDelay);
    } else if (answer == Answer::Yes && PaletteColours::isFull()) {
        // Closing comes first: `Close_ColorPicker_popup` also closes the reset question, and would
        // shut it at once if it were already open.
        Close_ColorPicker_popup();
        colourResetPopup->open();
    } else if (answer == Answer::Yes) {
        keepMixedColour();
    }
}

void ColouringStage::answerColourReset(Answer answer) {
    if (answer == Answer::No) colourResetPopup->close();
    if (answer == Answer::Yes) {
        PaletteColours::startOver();
        // The picker has been closed by now but still holds the mixed colour. The delayed close
        // that this schedules is also what shuts the reset question.
        keepMixedColour();
    }
}

void ColouringStage::answerClear(Answer answer) {
    if (answer == Answer::None) return;
    if (answer == Answer::Yes)
        setting.canvas.scheduleOnce<&DrawingSurface::Clear_RT>(setting.surface, kClearDelay);
    clearPopup->scheduleOnce<&ColouringStage::Close_Delete_popup>(*this, kPopupCloseDelay);
}

void ColouringStage::answerRestart(Answer answer) {
    if (answer == Answer::No) restartPopup->close();
    // The popup needs no closing, as the restart leaves for a fresh scene.
    if (answer == Answer::Yes) setting.restart();
}

Flow ColouringStage::touchPanels(Vec2 point) {
    if (palette->tryPressCustomColour(point)) {
        openPicker();
    } else if (tools.tryGrabSlider(point)) {
        // Only a grabbed slider ends the touch here; the other cases still pass it on to the tools
        // and swatches.
        return Flow::Stop;
    } else if (tools.isSizePopupOpen() && setting.surface.contains(point) &&
               !tools.sizePanelLayout().contains(point)) {
        // Strokes are refused while the size panel is open, so a touch on the paper beside it
        // closes it.
        tools.CloseBarPanel();
    } else {
        palette->touchArrows(point);
    }
    return Flow::GoOn;
}

void ColouringStage::touchToolsAndSwatches(Vec2 point) {
    // Asked again, as the back icon may have taken the lock earlier in this same touch.
    if (setting.inputLock.held()) return;

    if (const Tool tool = tools.tryPress(point); tool != Tool::None) {
        // The canvas ignores moves and releases under this lock, so a quick tap that chooses a
        // tool does not fill as well.
        setting.inputLock.hold(kChoiceLock);
        if (tool == Tool::Clear) clearPopup->open();
        if (tool == Tool::Restart) restartPopup->open();
    } else if (palette->trySelect(point)) {
        setting.inputLock.hold(kChoiceLock);
        usePickerColour = false;
        if (tools.isSizePopupOpen()) tools.CloseBarPanel();
    }
}

void ColouringStage::openPicker() {
    tools.CloseBarPanel();
    usePickerColour = true;
    picker->open();
}

void ColouringStage::keepMixedColour() {
    // Switches on what the tool in hand does, a fill on release or a pencil line on a drag.
    DrawingMode& mode = setting.mode;
    (mode.selectedTool == Tool::Fill ? mode.isFloodFillTap : mode.isPencilTap) = true;
    palette->addMixed(picker->mixedColour());
    picker->scheduleOnce<&ColouringStage::Close_ColorPicker_popup>(*this, kPopupCloseDelay);
}

void ColouringStage::Close_ColorPicker_popup() {
    if (colourResetPopup->isOpen()) colourResetPopup->close();
    picker->close();
}

void ColouringStage::stroke(const Touch& touch) {
    if (isPopupOpen() || tools.isSizePopupOpen()) return;
    if (setting.mode.eraserOn) {
        setting.surface.stroke(touch, {.scale = tools.brushScale(), .blend = Blend::Erase});
    } else if (setting.mode.isPencilTap) {
        const Color3B colour = usePickerColour ? picker->mixedColour() : palette->selectedColour();
        setting.surface.stroke(touch, {.scale = tools.brushScale(), .colour = colour});
    }
}

void ColouringStage::fill(Vec2 point) {
    if (isPopupOpen() || !setting.mode.isFloodFillTap) return;
    // The eraser turns a fill white, whichever swatch is selected.
    setting.surface.fill(point, setting.mode.eraserOn ? kWhite : palette->selectedColour());
}

}  // namespace vantoria
