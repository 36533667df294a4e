#include "canvas/SelectionFrame.h"

namespace vantoria {

SelectionFrame::SelectionFrame(const Look& frameLook)
    : Sprite(frameLook.asset),
      look(frameLook),
      resizeHandle(addHandle("resize_scaling.png", look.resizeAt)),
      rotateHandle(addHandle("rotate_Button.png", look.rotateAt)),
      deleteHandle(addHandle("resizeclose_button.png", look.deleteAt)) {}

Sprite& SelectionFrame::addHandle(const std::string& assetName, Vec2 at) {
    Sprite& handle = addChild(std::make_shared<Sprite>(assetName));
    handle.setPosition(at);
    return handle;
}

void SelectionFrame::follow(const Node& item) {
    setPosition(item.position());
    setScale(item.scale());
    if (look.turnsWithItem) setRotation(item.rotation());
    change_scale();
}

void SelectionFrame::change_scale() {
    for (Sprite* handle : {&resizeHandle, &rotateHandle, &deleteHandle}) {
        handle->setScale({look.handleScale.x / scale().x, look.handleScale.y / scale().y});
    }
}

Handle SelectionFrame::handleAt(Vec2 point) const {
    if (rotateHandle.boundingBoxContains(point)) return Handle::Rotate;
    if (resizeHandle.boundingBoxContains(point)) return Handle::Resize;
    if (deleteHandle.boundingBoxContains(point)) return Handle::Delete;
    return Handle::None;
}

}  // namespace vantoria
