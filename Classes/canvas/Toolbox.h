// The tools on the right of the colouring stage, and what a drag and a release do with each.
//
// The first tap on the pencil or the eraser only opens its size popup; the tool is taken up when that closes.
#pragma once

#include <map>

#include "canvas/CanvasStyle.h"
#include "canvas/SidePanel.h"
#include "canvas/SizePopup.h"

namespace vantoria {

/// Numbered as their pictures are.
enum class Tool { None = 0, Pencil = 2, Fill = 3, Eraser = 4, Clear = 5, Restart = 6 };

/// The first two are globals and outlive the canvas.
struct DrawingMode {
    bool& isPencilTap;      ///< A drag draws.
    bool& isFloodFillTap;   ///< A release fills.
    bool eraserOn = false;  ///< A drag erases instead, and a fill is white.
    Tool selectedTool = Tool::None;
};

class Toolbox : Pinned {
public:
    /// Slides in.
    Toolbox(Node& canvas, DrawingMode& drawingMode);

    void slideAway(double wait) { toolLayer->slideAway(wait); }
    void slideBack() { toolLayer->slideHome(); }

    /// Presses the tool under the point and takes it up; returns which it was.
    Tool tryPress(Vec2 point);

    /// Closes an open size popup and takes up the pencil or the eraser if that was tapped last.
    void CloseBarPanel();

    bool isSizePopupOpen() const { return pencilPopup->isOpen() || eraserPopup->isOpen(); }
    Rect sizePanelLayout() const { return pencilPopup->panelLayout(); }
    Vec2 brushScale() const { return (mode.eraserOn ? eraserPopup : pencilPopup)->brushScale(); }

    bool tryGrabSlider(Vec2 point);
    void dragSlider(Vec2 point);

    /// True if a slider was being dragged.
    bool letGoOfSlider() { return pencilPopup->letGo() || eraserPopup->letGo(); }

private:
    void Create_Right_Panel();
    void choose(Tool tool);
    void takeUp(Tool tool);
    void toggleSizePopup(SizePopup& own, SizePopup& other);

    DrawingMode& mode;
    Attached<SidePanel> toolLayer;
    Sprite& board;
    Attached<SizePopup> pencilPopup;
    Attached<SizePopup> eraserPopup;
    std::map<Tool, Button*> toolButtons;
};

}  // namespace vantoria
