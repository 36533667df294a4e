#include "ui/Popup.h"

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
    opened = true;
    run(sequence(growTo({globals.Btn_Scale_X, 1}), call([this] { onFullyGrown(); })));
    onOpening();
}

void Popup::close() {
    opened = false;
    run(growTo({0, 0}));
    onClosing();
}

}  // namespace vantoria
