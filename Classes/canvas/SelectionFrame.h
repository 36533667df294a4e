// The frame around the selected sticker or label, with its three handles.
#pragma once

#include "ui/Layout.h"

namespace vantoria {

enum class Handle { None, Rotate, Resize, Delete };

class SelectionFrame final : public Sprite {
public:
    struct Look {
        const char* asset;
        // In the frame picture's own pixels.
        Vec2 resizeAt;
        Vec2 rotateAt;
        Vec2 deleteAt;
        Vec2 handleScale;  ///< On screen, however large the item is.
        bool turnsWithItem;
    };

    explicit SelectionFrame(const Look& frameLook);

    /// Takes the item's place and size.
    void follow(const Node& item);

    Handle handleAt(Vec2 point) const;

private:
    /// Undoes the frame's scale for the handles.
    void change_scale();

    Sprite& addHandle(const std::string& assetName, Vec2 at);

    Look look;
    Sprite& resizeHandle;
    Sprite& rotateHandle;
    Sprite& deleteHandle;
};

}  // namespace vantoria
