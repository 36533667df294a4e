/*
 * Turns a tap on the tool column into the drawing flags that decide what a drag or a release does.
 * A press goes from tryPress to choose, which records the tool and then opens or closes the size
 * popups; takeUp sets the three flags together. The flags live in the DrawingMode passed in, so
 * the toolbox and its owner share one state.
 */
#include "canvas/Toolbox.h"

#include "ui/Motion.h"

namespace vantoria {
namespace {

struct ToolPlace {
    Tool tool;
    double y;
};

constexpr std::array kToolPlaces{
    ToolPlace{Tool::Pencil, 540}, ToolPlace{Tool::Fill, 440},    ToolPlace{Tool::Eraser, 340},
    ToolPlace{Tool::Clear, 240},  ToolPlace{Tool::Restart, 140},
};

SizePopup& Create_PencilSizePopup(Node& canvas) {
    return canvas.addChild(std::make_shared<SizePopup>(30), depth::kPanel);
}

SizePopup& Create_EraserSizePopup(Node& canvas) {
    return canvas.addChild(std::make_shared<SizePopup>(kPanelLift - 210 * POSITION_Y()), depth::kPanel);
}

}  // namespace

Toolbox::Toolbox(Node& canvas, DrawingMode& drawingMode)
    : mode(drawingMode),
      toolLayer(canvas.addChild(std::make_shared<SidePanel>(Side::Right), depth::kControls)),
      board(addSprite(*toolLayer, "rightpanel.png", {962, 337})),
      pencilPopup(Create_PencilSizePopup(canvas)),
      eraserPopup(Create_EraserSizePopup(canvas)) {
    Create_Right_Panel();
}

void Toolbox::Create_Right_Panel() {
    for (const auto& [tool, y] : kToolPlaces) {
        // The picture's number is the enum value, so Pencil loads rightpanelitem2.png; renumbering
        // Tool would change the pictures.
        const std::string asset = format("rightpanelitem%d.png", static_cast<int>(tool));
        toolButtons[tool] = &addButton(*toolLayer, asset, {960 + edgeShift(0.1), y});
    }
    toolLayer->slideHome(kSlideWait);
}

Tool Toolbox::tryPress(Vec2 point) {
    if (!toolLayer->isIdle()) return Tool::None;
    for (const auto& [tool, button] : toolButtons) {
        if (!button->isHit(point)) continue;
        button->press();
        choose(tool);
        return tool;
    }
    return Tool::None;
}

void Toolbox::choose(Tool tool) {
    mode.selectedTool = tool;
    if (tool == Tool::Pencil) return toggleSizePopup(*pencilPopup, *eraserPopup);
    if (tool == Tool::Eraser) return toggleSizePopup(*eraserPopup, *pencilPopup);
    CloseBarPanel();
    if (tool == Tool::Fill) takeUp(tool);
}

// The tool is already recorded here, so a first tap changes selectedTool alone and the flags keep
// the old tool at work. The second tap finds the popup open, closes it and takes the tool up.
void Toolbox::toggleSizePopup(SizePopup& own, SizePopup& other) {
    other.close(SizePopup::Closing::AtOnce);
    if (!own.isOpen()) return own.open();
    own.close(SizePopup::Closing::Gently);
    takeUp(mode.selectedTool);
}

void Toolbox::takeUp(Tool tool) {
    mode.isPencilTap = tool == Tool::Pencil;
    mode.isFloodFillTap = tool != Tool::Pencil;
    mode.eraserOn = tool == Tool::Eraser;
}

// If Fill is tapped while the pencil's popup is open, selectedTool is already Fill, so the pencil
// is not taken up. Clear and Restart take up nothing, but eraserOn still ends up false here.
void Toolbox::CloseBarPanel() {
    if (pencilPopup->isOpen()) pencilPopup->close(SizePopup::Closing::Springily);
    if (eraserPopup->isOpen()) eraserPopup->close(SizePopup::Closing::Gently);

    if (mode.selectedTool == Tool::Pencil) takeUp(Tool::Pencil);
    // Unlike the eraser's own second tap, this leaves the pencil's flag as it was.
    mode.eraserOn = mode.selectedTool == Tool::Eraser;
    if (mode.eraserOn) mode.isFloodFillTap = true;
}

bool Toolbox::tryGrabSlider(Vec2 point) {
    // The popups reach under the board.
    if (board.boundingBoxContains(point)) return false;
    // The pencil's popup is asked first, and the eraser's only if it declines.
    return pencilPopup->tryGrab(point) || eraserPopup->tryGrab(point);
}

void Toolbox::dragSlider(Vec2 point) {
    pencilPopup->Dragbar(point);
    eraserPopup->Dragbar(point);
}

}  // namespace vantoria
