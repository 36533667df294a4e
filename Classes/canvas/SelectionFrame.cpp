/*
 * Draws an outline that copies the position, scale and, if its look says so, the rotation of an
 * item. The three handles are children and inherit the frame's scale, so follow has to end by
 * scaling them back. follow must be called again after each change to the item, as nothing here
 * watches it.
 */
#include "canvas/SelectionFrame.h"

#include <algorithm>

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
    for (const auto& [kind, handle] : handles()) {
        // With the frame at 0.5 and a handle scale of 0.7 the handle gets 1.4, which shows as 0.7.
        // The frame's scale must not be 0.
        handle->setScale({look.handleScale.x / scale().x, look.handleScale.y / scale().y});
    }
}

std::array<std::pair<Handle, Sprite*>, 3> SelectionFrame::handles() const {
    return {
        {{Handle::Rotate, &rotateHandle}, {Handle::Resize, &resizeHandle}, {Handle::Delete, &deleteHandle}}};
}

Handle SelectionFrame::handleOf(const Node* node) const {
    for (const auto& [kind, handle] : handles()) {
        if (handle == node) return kind;
    }
    return Handle::None;
}

bool SelectionFrame::surrounds(Vec2 point) const {
    // Handles may stick out of the frame, so their boxes are tested too.
    return boundingBoxContains(point) || std::ranges::any_of(handles(), [&](const auto& handle) {
               return handle.second->boundingBoxContains(point);
           });
}

}  // namespace vantoria
