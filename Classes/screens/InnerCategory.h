// The picture grid: the ten pictures of the chosen category, and the gallery of those already coloured.
#pragma once

#include "screens/Gallery.h"
#include "screens/ListScreen.h"

namespace vantoria {

class InnerCategory final : public ListScreen, public Creatable<InnerCategory> {
public:
    InnerCategory();
    void init();

private:
    Gallery& MyWorkPopup();

    void onTouchBegan(Vec2 point) override;
    void touchScreen(Vec2 point);
    void onBackKey() override;
    Ref<Scene> previousScene() const override;
    void Replace_Scene();

    Button& galleryButton;
    Gallery& workPopup;
};

}  // namespace vantoria
