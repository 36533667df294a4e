/*
 * Colours a picture, adds a sticker and saves it at two window sizes in one running game, then
 * requires the two files, numbered 1 and 2 in category 8, to be identical and no warning to have
 * been logged.
 */
#include <gtest/gtest.h>
#include <screens/ShareScreen.h>

#include "support/Game.h"

namespace vantoria::testing {
namespace {

TEST(Canvas, APictureIsSavedAtAnyWindowSize) {
    Game game;
    for (const PixelSize size : {PixelSize{1024, 768}, PixelSize{500, 900}}) {
        game.windowSize = size;
        game.openPicture(8, 9);
        game.drag({{300, 300}, {400, 300}});
        // The stroke lands 8 units below the finger, so a drag at y = 300 is looked for at 292.
        EXPECT_EQ(game.colourAt({310, 292}), (Color3B{214, 221, 30}));
        game.tapDone();
        game.choose(kStickerButton);
        game.placeItem("PA_sticker_1.png", {500, 400});
        game.tapDone();
        EXPECT_TRUE(game.isOn<ShareScreen>());
    }
    EXPECT_EQ(game.readPicture("SavePhoto8_1.png"), game.readPicture("SavePhoto8_2.png"));
    EXPECT_EQ(game.warnings, std::vector<std::string>{});
}

}  // namespace
}  // namespace vantoria::testing
