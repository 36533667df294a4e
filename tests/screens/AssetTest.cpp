#include <canvas/CustomPlayArea.h>
#include <canvas/PlayArea.h>

#include "screens/Screens.h"

namespace vantoria::testing {
namespace {

/// A missing or damaged asset is a warning, on which the fixture fails.
class Assets : public ScreensWith<int> {
protected:
    /// Decodes every picture of the scene, also those that are hidden or scrolled away.
    static void decodeAll() {
        for (Sprite* sprite : Game::all<Sprite>()) sprite->preload();
    }

    void finishAndShare() {
        game.tapDone();
        decodeAll();
        game.tapDone();
        ASSERT_TRUE(game.isOn<ShareScreen>());
        game.pressBack();
        game.wait(0.1);
        decodeAll();
    }
};

INSTANTIATE_TEST_SUITE_P(Category, Assets, ::testing::Range(2, 9), ::testing::PrintToStringParamName());

TEST_P(Assets, NoneIsMissingFromTheGridItsTenCanvasesOrTheShareScreen) {
    jumpTo(kGrid, GetParam());
    decodeAll();
    for (int picture = 1; picture <= 10; ++picture) {
        globals.WhichInnerCategorySelect = picture;
        cutTo(PlayArea::createScene);
        decodeAll();
    }
    game.wait(2.5);
    finishAndShare();
}

TEST_F(Assets, NoneIsMissingFromTheFirstScreens) {
    game.launch();
    decodeAll();
    globals.isBG_Sound = false;
    for (const SceneMaker screen : {kHome, kCategories}) {
        cutTo(screen);
        decodeAll();
    }
}

TEST_F(Assets, NoneIsMissingFromTheOwnPage) {
    jumpTo(CustomPlayArea::createScene, 1);
    game.wait(2.5);
    game.choose("PA_linepatternthumb_1.png");
    decodeAll();
    finishAndShare();
}

}  // namespace
}  // namespace vantoria::testing
