// What a tap on a sticker or a font sample puts on the paper, and how the things there are stacked.

#include <widgets/EditBox.h>

#include "ItemGame.h"

namespace vantoria::testing {
namespace {

using ::testing::ElementsAre;

// The order is that of the thumbnails: the first entry is the font of sample 1, and so on. The
// test that walks this table counts along with it, so an entry in the wrong place fails.
const std::vector<FontChoice> kPictureFonts{{"Androgyne_TB.otf", 25},
                                            {"BALLOON1.ttf", 25},
                                            {"Bromine.ttf", 25},
                                            {"Carybe.otf", 25},
                                            {"Fonesia-Regular.ttf", 25},
                                            {"HoboStd.otf", 25},
                                            {"Just Sayin'.ttf", 25},
                                            {"KOMIKAH.ttf", 25},
                                            {"Mf Be Yourself.ttf", 25},
                                            {"Nightclub_BTN.ttf", 25},
                                            {"plasdrip.ttf", 25},
                                            {"PWBrusheez.ttf", 25},
                                            {"Refuse to bow down.ttf", 25},
                                            {"tahoma.ttf", 25}};

// In the order of the samples, like the table above. Two fonts are set smaller than the rest, at
// 15 and 20.
const std::vector<FontChoice> kOwnPageFonts{{"As Cute As... Comic.ttf", 25},
                                            {"BaltimoreTypewriterBold Beveled.otf", 25},
                                            {"Bubble Letters.ttf", 25},
                                            {"chocolate cake.ttf", 25},
                                            {"Goffik-O.ttf", 25},
                                            {"kartoons.ttf", 25},
                                            {"KMKDSPSH.ttf", 25},
                                            {"plasdrpe.ttf", 25},
                                            {"SFActionManShaded.ttf", 25},
                                            {"strenuous 3d.ttf", 25},
                                            {"WEDGIE.TTF", 15},
                                            {"BistroBlock.ttf", 25},
                                            {"clementine sketch.ttf", 20},
                                            {"KBSticktoIt.ttf", 25}};

/// The room that the same words take tells one font from another.
Vec2 sizeIn(const FontChoice& font) {
    // Measured on a label of its own that is in no frame, to compare with the labels of the game
    // once their shrinking is undone.
    return Label(kNewLabelText, font).contentSize();
}

using Placing = OnEitherCanvas;

TEST_P(Placing, ChanceSpreadsItemsOverTheMiddleOfThePaperAndTheFrameGoesToTheNewest) {
    game.choose(kStickerButton);
    // Each sticker uses up two of these, the first for x and the second for y. The lowest value
    // gives 350 across and 181 up, the highest 841 and 440, so the first sticker lands at the top
    // left and the second at the bottom right.
    game.environment.rigged = {0, 0xFFFFFFFF, 0xFFFFFFFF, 0};
    game.choose(game.sticker(1));
    game.choose(game.sticker(1));

    const std::vector<Sprite*> stickers = game.stickers();
    ASSERT_EQ(stickers.size(), 2U);
    EXPECT_THAT(stickers[0]->position(), IsAbout(Vec2{350, 440}));
    EXPECT_THAT(stickers[1]->position(), IsAbout(Vec2{841, 181}));
    EXPECT_EQ(game.sprites(kStickerFrame).size(), 1U);
    EXPECT_THAT(game.where(kStickerFrame), IsAbout(Vec2{841, 181}));
}

TEST_P(Placing, ABouncingThumbnailWaitsWhileItsNeighbourAnswers) {
    game.choose(kStickerButton);
    game.environment.rigged = {0, 0, 0, 0};
    const Sprite& thumbnail = *game.sprites(game.sticker(1)).at(0);
    EXPECT_TRUE(game.answers(game.centreOf(thumbnail)));
    // The tap before has set the thumbnail bouncing, so this one is refused and places nothing.
    // That is why there are two stickers after three taps.
    EXPECT_FALSE(game.answers(game.centreOf(thumbnail)));
    EXPECT_TRUE(game.answers(game.where(game.sticker(2))));
    EXPECT_EQ(game.stickers().size(), 2U);

    game.wait(0.5);
    // Back at its resting scale, which differs between the canvases, so bounces do not add up.
    EXPECT_THAT(thumbnail.scale(), IsAbout(Vec2{1, 1} * (game.facts.isOwnPage ? 0.15 : 0.2)));
}

TEST_P(Placing, EachOfTheTwentyStickersShowsOnThePaper) {
    for (int number = 1; number <= 20; ++number) {
        Sprite& sticker = game.placeSticker(kSpot, number);
        EXPECT_EQ(sticker.asset(), game.sticker(number));
        game.choose(kBarePaper);  // takes the frame away
        const Image with = game.drawing();
        // Being in the list of stickers is not enough: taking it out of sight must change the
        // picture. From the second round on, the sticker before it lies at the same spot and comes
        // to light, so neighbours in the series must look different too.
        sticker.setVisible(false);
        EXPECT_NE(game.drawing(), with) << number;
    }
}

TEST_P(Placing, EachSampleWritesABlackLabelInItsFontAndTheFieldForItsNameDoesToo) {
    int number = 0;
    for (const FontChoice& font : game.facts.isOwnPage ? kOwnPageFonts : kPictureFonts) {
        SCOPED_TRACE(font.file);
        const Label& label = game.placeLabel(kSpot, ++number);
        EXPECT_EQ(label.text(), kNewLabelText);
        EXPECT_EQ(label.color(), kBlack);
        // Dividing by shrink() gives back the full size: words shrunk to 0.8 and now 80 wide were
        // 100 wide. Without it a long sample would look like a font of another size.
        EXPECT_THAT(label.contentSize() * (1 / label.shrink()), IsAbout(sizeIn(font)));

        const Vec2 frame = game.sprites(kLabelFrame).at(0)->contentSize();
        EXPECT_LE(label.contentSize().x, frame.x + 10);  // it starts with a blank
        EXPECT_LE(label.contentSize().y, frame.y);

        game.doubleTap(kSpot);
        game.wait(0.6);
        // The first child of the edit box is its hint, which has the label's font at size 30. The
        // cast throws if the child is no label.
        const auto& placeholder = dynamic_cast<const Label&>(*game.all<EditBox>().at(0)->children().at(0));
        EXPECT_THAT(placeholder.contentSize() * (1 / placeholder.shrink()), IsAbout(sizeIn({font.file, 30})));
        game.pressBack();
        // Clears the spot, so that the next round has one label and one label frame to look at.
        game.choose(kDeleteHandle);
    }
}

TEST_P(Placing, AHeldItemIsLiftedOverTheOthersAndStaysOnTopUntilTheNextComes) {
    Sprite& sticker = game.placeSticker({400, 400});
    Label& label = game.placeLabel({700, 250});

    // The second pair relies on the first. The sticker starts under the label and is lifted over
    // it, which leaves the label as the lower one for its own turn.
    for (const auto& [item, other] : {std::pair<Sprite*, Sprite*>{&sticker, &label}, {&label, &sticker}}) {
        EXPECT_TRUE(game.isDrawnOver(*other, *item));
        game.press(item->position());
        // Checked before the release as well, because the press alone has to lift the item.
        EXPECT_TRUE(game.isDrawnOver(*item, *other));
        game.release(item->position());
        EXPECT_TRUE(game.isDrawnOver(*item, *other));
    }
    // The label was touched last and is on top, yet a new sticker still goes over it.
    EXPECT_TRUE(game.isDrawnOver(game.placeSticker(), label));
}

TEST_P(Placing, AStickersFrameCoversItAndALabelsFrameDoesSoOnlyOnTheOwnPage) {
    const Sprite& sticker = game.placeSticker({400, 400});
    game.tap(sticker.position());
    EXPECT_TRUE(game.isDrawnOver(*game.sprites(kStickerFrame).at(0), sticker));
    EXPECT_EQ(game.sprites(kStickerFrame).at(0)->opacity(), 150);

    const Label& label = game.placeLabel({700, 250});
    // On an own page the frame of a new label is opaque, and a tap on the label brings it to the
    // 150 that all the other frames checked here have from the start.
    EXPECT_EQ(game.sprites(kLabelFrame).at(0)->opacity(), game.facts.isOwnPage ? 255 : 150);
    game.tap(label.position());
    EXPECT_EQ(game.isDrawnOver(*game.sprites(kLabelFrame).at(0), label), game.facts.isOwnPage);
    EXPECT_EQ(game.sprites(kLabelFrame).at(0)->opacity(), 150);
}

TEST_P(Placing, ItemsLieOverEverythingOnThePaperAndUnderTheTools) {
    game.choosePattern(1);
    const Sprite& sticker = game.placeSticker();
    const Label& label = game.placeLabel();
    game.goColouring();

    std::vector<const Node*> overTheSticker;
    for (const Sprite* sprite : game.all<Sprite>()) {
        // Counts only sprites that are visible and cover kSpot, where the sticker and the label
        // both lie. A hidden sprite, or one elsewhere, cannot get in the way.
        const bool inTheWay = sprite->isShown() && sprite->contentContains(kSpot);
        if (inTheWay && game.isDrawnOver(*sprite, sticker)) overTheSticker.push_back(sprite);
    }
    // The label was placed later, so it is the one thing allowed over the sticker.
    EXPECT_THAT(overTheSticker, ElementsAre(&label));
    EXPECT_TRUE(game.isDrawnOver(*game.sprites("left_panel.png").at(0), label));
}

RUN_ON_BOTH_CANVASES(Placing);

/// Taps the first three thumbnails in turn, as fast as they answer. Everything lands far from the panel.
void tapThumbnails(ItemGame& game, const char* assetFormat, int times) {
    // Looked up once, before the first tap, as the thumbnails do not stay still while they bounce.
    std::vector<Vec2> thumbnails;
    for (int number = 1; number <= 3; ++number) thumbnails.push_back(game.where(format(assetFormat, number)));
    for (int tap = 0; tap < times; ++tap) {
        // A tapped thumbnail refuses taps until its bounce is over. Taking three in turn needs
        // only one wait for every three taps, which keeps thousands of taps short in game time.
        if (tap % 3 == 0) game.wait(0.4);
        // Set again for each tap, as one item uses up both numbers.
        game.environment.rigged = {0, 0};
        game.tap(thumbnails[static_cast<std::size_t>(tap % 3)]);
    }
}

TEST(Limits, ThereIsRoomForSixThousandStickers) {
    ItemGame game(kPicture);
    game.choose(kStickerButton);
    // Two taps more than there is room for. Those must be ignored without harm to what is already
    // there.
    tapThumbnails(game, kPicture.stickerFormat, 6002);
    EXPECT_EQ(game.stickers().size(), 6000U);
}

TEST(Limits, ThereIsRoomForNineHundredAndNinetyNineLabels) {
    ItemGame game(kOwnPage);
    game.choose(kTextButton);
    // Again two too many, with the labels' own limit of 999.
    tapThumbnails(game, kOwnPage.fontSampleFormat, 1001);
    EXPECT_EQ(game.labels().size(), 999U);
}

}  // namespace
}  // namespace vantoria::testing
