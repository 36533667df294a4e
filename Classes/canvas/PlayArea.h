// The picture canvas: colour a ready-made picture, then decorate it.
#pragma once

#include "canvas/Canvas.h"

namespace vantoria {

class PlayArea final : public Canvas, public Creatable<PlayArea> {
public:
    PlayArea();

private:
    void enterSecondStage() override;
    void Manage_() override;
    void choosePattern(int number) override;
    void Save_Render_Texture() override;
    void onSaved() override;
    void this_Position();

    Sprite& patternSprite;
    Label& watermarkLabel;
};

}  // namespace vantoria
