// The category list: seven themes, and last of all the page of one's own.
#pragma once

#include "screens/ListScreen.h"

namespace vantoria {

class LevelScreen final : public ListScreen, public Creatable<LevelScreen> {
public:
    LevelScreen();
    void init();

private:
    void onTouchBegan(Vec2 point) override;
    void onTouchEnded(Vec2 /*point*/) override {}
    Ref<Scene> previousScene() const override;
    void Replace_Scene();

    std::map<int, Button*> categoryTile;
};

}  // namespace vantoria
