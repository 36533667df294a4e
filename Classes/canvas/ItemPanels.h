// The controls of the item stage: the patterns on the left, and on the right two buttons that bring in the
// sticker panel or the text panel.
#pragma once

#include "canvas/PagedPanel.h"

namespace vantoria {

class ItemPanels : Pinned {
public:
    /// What a touch on the controls did.
    enum class Outcome { Nothing, TurnedPage, PutStickersAway };

    /// Slides in.
    ItemPanels(Node& canvas, const CanvasStyle& style);

    void slideAway();
    void slideBack();
    void hideThumbnails();

    /// The two buttons, the arrows and the close buttons.
    Outcome touchControls(Vec2 point);

    /// Sends the text panel or else the sticker panel away.
    Outcome closeOpenPanel();

    std::optional<int> tryChoosePattern(Vec2 point) { return patternPanel->tryChoose(point); }
    std::optional<int> tryChooseSticker(Vec2 point) { return stickerPanel->tryChoose(point); }
    std::optional<int> tryChooseFont(Vec2 point) { return textPanel->tryChoose(point); }

private:
    /// The two buttons and their board, each with its x at rest.
    std::array<std::pair<Node*, double>, 3> buttonBoard() const;

    bool tryPressOpener(Button& button, const PagedPanel& panel, Vec2 point);

    Attached<Sprite> decoratePanelBg;
    Attached<Button> stickerButton;
    Attached<Button> textButton;
    Attached<PagedPanel> stickerPanel;
    Attached<PagedPanel> patternPanel;
    Attached<PagedPanel> textPanel;
};

}  // namespace vantoria
