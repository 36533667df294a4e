// The own-page canvas: compose a page from a scene, stickers and words, then colour it.
#pragma once

#include "canvas/Canvas.h"

namespace vantoria {

class CustomPlayArea final : public Canvas, public Creatable<CustomPlayArea> {
public:
    CustomPlayArea();

private:
    void prepareSecondStage() override;
    void enterSecondStage() override;
    void Manage_() override;
    void choosePattern(int number) override;
    void Save_Render_Texture() override;
    void onSaved() override;

    /// Stands in for the line art while the page is composed.
    Sprite& pagePreview;
    int chosenPage = 0;
};

}  // namespace vantoria
