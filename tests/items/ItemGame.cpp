/*
 * Drives the game by taps to bring items onto a canvas, and reads the scene to find them again.
 * Placing goes through a panel: its button first, then the thumbnail, then the spot; the new item
 * is the last one found among the canvas's children. The pointers and references handed out do not
 * own their nodes and hold only as long as those exist.
 */
#include "ItemGame.h"

#include <canvas/Canvas.h>

#include <algorithm>

namespace vantoria::testing {
namespace {

// Goes through the children of the first canvas in their order and keeps the visible ones of type
// T. Subclasses match too, so asking for Sprite also finds labels.
template <typename T>
std::vector<T*> shownOnTheCanvas() {
    std::vector<T*> found;
    for (const Ref<Node>& child : Rig::all<Canvas>().at(0)->children()) {
        if (auto* match = dynamic_cast<T*>(child.get()); match && match->isVisible()) found.push_back(match);
    }
    return found;
}

}  // namespace

ItemGame::ItemGame(const CanvasFacts& canvasFacts) : facts(canvasFacts) {
    if (facts.isOwnPage) {
        openOwnPage();
    } else {
        openPicture(2, 1);
        tapDone();
    }
}

void ItemGame::placeFromPanel(Vec2 button, const std::string& thumbnail, Vec2 spot) {
    choose(button);
    scrollTo(thumbnail, kRightList);
    placeItem(thumbnail, spot);
}

Sprite& ItemGame::placeSticker(Vec2 spot, int number) {
    placeFromPanel(kStickerButton, sticker(number), spot);
    return *stickers().at(stickers().size() - 1);
}

Label& ItemGame::placeLabel(Vec2 spot, int font) {
    placeFromPanel(kTextButton, fontSample(font), spot);
    return *labels().at(labels().size() - 1);
}

void ItemGame::choosePattern(int number) {
    scrollTo(patternThumbnail(number), kLeftList);
    choose(patternThumbnail(number));
}

std::vector<Sprite*> ItemGame::stickers() {
    std::vector<Sprite*> found = shownOnTheCanvas<Sprite>();
    // Both sticker formats, PA_sticker_%d.png and PA_linesticker_%d.png, contain this part of the
    // name.
    std::erase_if(found,
                  [](const Sprite* sprite) { return sprite->asset().find("sticker_") == std::string::npos; });
    return found;
}

std::vector<Label*> ItemGame::labels() {
    return shownOnTheCanvas<Label>();
}

bool ItemGame::answers(Vec2 point) {
    // Sounds of earlier taps must not count.
    audio.effects.clear();
    tap(point);
    return std::ranges::count(audio.effects, "TapSound.mp3") > 0;
}

void ItemGame::doubleTap(Vec2 point) {
    choose(point, 0.1);
    tap(point);
}

bool ItemGame::isDrawnOver(const Node& front, const Node& back) {
    const std::vector<Node*> nodes = all<Node>();
    // Both nodes must be in the scene: find returns the end for a missing one, which would compare
    // as in front.
    return std::ranges::find(nodes, &front) > std::ranges::find(nodes, &back);
}

}  // namespace vantoria::testing
