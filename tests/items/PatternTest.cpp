// The left panel: background patterns for a picture, and the pages to choose from for an own page.

#include <painting/CCSpriteFloodFill.h>

#include "ItemGame.h"

namespace vantoria::testing {
namespace {

using Patterns = OnEitherCanvas;

TEST_P(Patterns, EachThumbnailPutsItsOwnPatternInPlaceOfTheLast) {
    // Begins with the undecorated drawing, so the first pattern has to change something as well.
    // Each later one must differ from all that came before it, not just from the last.
    std::vector<Image> seen{game.drawing()};
    for (int number = 1; number <= game.facts.patternCount; ++number) {
        game.choosePattern(number);
        EXPECT_THAT(game.where(game.pattern(number)),
                    IsAbout(Vec2{game.facts.isOwnPage ? 537.0 : 540.0, 379}));
        // In the first round this asks for number 0, which never shows.
        EXPECT_FALSE(game.shows(game.pattern(number - 1)));

        const Image drawing = game.drawing();
        EXPECT_THAT(seen, ::testing::Not(::testing::Contains(drawing))) << number;
        seen.push_back(drawing);
    }
}

TEST_P(Patterns, ChoosingOneSendsAnOpenPanelAway) {
    for (const Vec2 button : {kStickerButton, kTextButton}) {
        game.choose(button);
        ASSERT_TRUE(game.shows("StickerPanel.png"));
        game.choosePattern(1);
        EXPECT_FALSE(game.shows("StickerPanel.png"));
    }
}

RUN_ON_BOTH_CANVASES(Patterns);

TEST(PicturePattern, LiesBehindTheLineArtAndStaysForColouring) {
    ItemGame game(kPicture);
    game.choosePattern(3);
    const Image decorated = game.drawing();
    // The flood fill sprite carries the line art, and the pattern has to be under it.
    EXPECT_TRUE(game.isDrawnOver(*game.all<CCSpriteFloodFill>().at(0), *game.sprites(game.pattern(3)).at(0)));

    game.goColouring();
    // The whole drawing is compared, so the trip to colouring may neither drop the pattern nor
    // shift it.
    EXPECT_EQ(game.drawing(), decorated);
}

TEST(OwnPageChoice, DoneWaitsForAPageAndThenTakesTheLastOneChosen) {
    ItemGame game(kOwnPage);
    EXPECT_FALSE(game.answers(kDoneIcon));

    game.choosePattern(4);
    game.choosePattern(7);
    game.goColouring();
    // The 7 in the name is the page chosen last. The earlier choice of 4 leaves no trace.
    EXPECT_TRUE(game.shows("PA_lineusepatterndummy_7.png"));
}

}  // namespace
}  // namespace vantoria::testing
