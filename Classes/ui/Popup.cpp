/*
 * Animates a panel by scaling its whole layer, and stops the lists behind it from scrolling. The
 * flag and the lists change before the animation starts; onFullyGrown alone waits for its end.
 */
#include "ui/Popup.h"

#include <widgets/ScrollView.h>

#include "Globals.h"

namespace vantoria {
namespace {

Action growTo(Vec2 scale) {
    return easeOut(1, scaleTo(0.5, scale));
}

}  // namespace

Popup::Popup(const std::string& backgroundAsset) {
    setScale(0);
    addSprite(*this, "blackTransperant.png", kScreenCentre, meanScale(2));
    addSprite(*this, backgroundAsset, kScreenCentre);
}

void Popup::open() {
    setOpen(true);
    run(sequence(growTo({globals.Btn_Scale_X, 1}), call([this] { onFullyGrown(); })));
    onOpening();
}

void Popup::close() {
    setOpen(false);
    run(growTo({0, 0}));
    onClosing();
}

void Popup::setOpen(bool on) {
    opened = on;
    // The popup must have a parent by now. Its own lists are passed over, so they can still scroll
    // while it is open.
    parent()->forEach([&](Node& node) {
        auto* list = dynamic_cast<ScrollView*>(&node);
        if (list && !list->isUnder(*this)) list->setTouchEnabled(!on);
    });
}

}  // namespace vantoria
