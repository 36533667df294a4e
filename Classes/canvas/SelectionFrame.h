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

    /// Which of the handles `node` is, if any.
    Handle handleOf(const Node* node) const;

    /// Whether the point lies on the frame or on one of its handles.
    bool surrounds(Vec2 point) const;

private:
    /// Only an outline: a touch goes through to the item inside.
    bool drawsAt(Vec2 /*local*/) const override { return false; }

    /// Undoes the frame's scale for the handles.
    void change_scale();

    std::array<std::pair<Handle, Sprite*>, 3> handles() const;

    Sprite& addHandle(const std::string& assetName, Vec2 at);

    Look look;
    Sprite& resizeHandle;
    Sprite& rotateHandle;
    Sprite& deleteHandle;
};

}  // namespace vantoria
