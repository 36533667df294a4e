// The panels of stickers, fonts and patterns: opening, closing, paging, and where a thumbnail can be tapped.

#include <core/Worker.h>
#include <graphics/TextureCache.h>

#include <future>
#include <numeric>

#include "ItemGame.h"

namespace vantoria::testing {
namespace {

// Opens, pages and closes the sticker and font panels and the list of patterns, on both canvases,
// and reads the results off the screen. A List holds the measures of one scrolling list, and
// lists() gives the three that belong to the canvas under test. A test opens a list, turns its
// pages with the arrows and has expectPage() compare the way its first thumbnail has moved with
// the percentage noted for that page. The remaining tests are about who gets a touch where
// thumbnails, buttons and items overlap, how thumbnails are loaded, and what survives a trip to
// the colouring stage.
constexpr double kWindowTop = 576.5;
// The window thus ends at y = 576.5 - 395 = 181.5.
constexpr double kWindowHeight = 395;
constexpr Vec2 kCloseButton{841.6, 626};
constexpr Vec2 kUpperRightArrow{882.4, 608};
constexpr Vec2 kLowerRightArrow{882.4, 145};

struct List {
    // Empty for the patterns, which are on the screen without any button, so open() has nothing to
    // do for them.
    std::optional<Vec2> opener;
    std::string firstThumbnail;
    Vec2 previousArrow;
    Vec2 nextArrow;
    // Of the whole content. Only the part beyond kWindowHeight can be scrolled: 2000 - 395 = 1605
    // for the stickers.
    double height;
    // From the window's top down to the centre of the first thumbnail while the list is
    // unscrolled: 576.5 - 50 = 526.5 for the stickers.
    double topMargin;
    // How much of the scrollable way is behind each page, the first page first. It runs from 0 to
    // 100, and its size is the number of pages.
    std::vector<double> pagePercents;
};

class Panels : public OnEitherCanvas {
protected:
    // Built anew on each call because the asset names and the length of the pattern list depend on
    // the canvas: an own page has three pages of patterns, a picture four.
    std::vector<List> lists() const {
        const bool ownPage = game.facts.isOwnPage;
        return {
            {.opener = kStickerButton,
             .firstThumbnail = game.sticker(1),
             .previousArrow = kUpperRightArrow,
             .nextArrow = kLowerRightArrow,
             .height = 2000,
             .topMargin = 50,
             .pagePercents = {0, 20, 45, 80, 100}},
            {.opener = kTextButton,
             .firstThumbnail = game.fontSample(1),
             .previousArrow = kUpperRightArrow,
             .nextArrow = kLowerRightArrow,
             .height = 1150,
             .topMargin = 30,
             .pagePercents = {0, 50, 100}},
            {.opener = std::nullopt,
             .firstThumbnail = game.patternThumbnail(1),
             .previousArrow = {kLeftList.x, 608},
             .nextArrow = {kLeftList.x, 157},
             .height = ownPage ? 1000.0 : 1500.0,
             .topMargin = 50,
             .pagePercents = ownPage ? std::vector{0.0, 50.0, 100.0} : std::vector{0.0, 50.0, 75.0, 100.0}}};
    }

    void open(const List& list) {
        if (list.opener) game.choose(*list.opener);
    }

    static Vec2 headOf(const List& list) { return Rig::centreOf(*Rig::sprites(list.firstThumbnail).at(0)); }

    // Pages count from 1. Page 2 of the stickers is at 20 percent of 1605, which is 321, so the
    // first thumbnail's centre must have risen from 526.5 to 847.5, far above the window. The
    // position is read from the sprite, which therefore has to exist even when it is scrolled out
    // of sight.
    static void expectPage(const List& list, std::size_t page) {
        const double scrolled = headOf(list).y - (kWindowTop - list.topMargin);
        EXPECT_NEAR(100 * scrolled / (list.height - kWindowHeight), list.pagePercents.at(page - 1), 0.01)
            << list.firstThumbnail << " on page " << page;
    }
};

TEST_P(Panels, TheTwoButtonsSwapTheirPanelsAndTheCrossClosesEither) {
    game.choose(kStickerButton);
    EXPECT_THAT(game.where(game.sticker(1)), IsAbout(Vec2{kRightList.x, 526.5}));
    EXPECT_FALSE(game.answers(kStickerButton));

    game.choose(kTextButton);
    EXPECT_THAT(game.where(game.fontSample(1)), IsAbout(Vec2{kRightList.x, 546.5}));
    EXPECT_FALSE(game.shows(game.sticker(1)));

    game.choose(kStickerButton);
    EXPECT_FALSE(game.shows(game.fontSample(1)));

    for (const Vec2 button : {kStickerButton, kTextButton}) {
        game.choose(button);
        game.choose(kCloseButton);
        // Both panels show this same board, so one check serves for either.
        EXPECT_FALSE(game.shows("StickerPanel.png"));
    }
}

TEST_P(Panels, ThumbnailsComingIntoViewAreDecodedAwayFromTheFrameAndUploadedWithinItsBudget) {
    game.drawWhole();
    game.choose(kStickerButton);
    // The worker waits until the first frame is drawn, which can therefore upload no thumbnail.
    std::promise<void> firstFrameDrawn;
    auto held = worker().run([drawn = firstFrameDrawn.get_future()] { drawn.wait(); });
    std::vector<std::size_t> uploads;
    game.engine().draw();
    firstFrameDrawn.set_value();
    // The promise has to be kept before this wait, or the job and this thread would wait for each
    // other for ever.
    held.get();
    // Each round notes what the last frame uploaded, lets the worker finish, and then draws the
    // next frame. The frame that completes the picture ends the loop before it is noted, hence the
    // extra push_back below.
    for (; !textures().drewEverything(); game.engine().draw()) {
        uploads.push_back(textures().uploaded());
        // Ends the test at the twentieth unfinished frame, so a thumbnail that cannot be loaded
        // does not keep the loop running for ever.
        ASSERT_LT(uploads.size(), 20U) << "the thumbnails never show";
        worker().wait();
    }
    uploads.push_back(textures().uploaded());

    EXPECT_EQ(uploads.front(), 0U) << "the first frame decodes nothing";
    EXPECT_THAT(uploads, ::testing::Each(::testing::Le(TextureCache::kUploadBudget)));
    // Without this the check above would prove little: had everything fitted into one budget, no
    // frame would have had to hold anything back.
    EXPECT_GT(std::accumulate(uploads.begin(), uploads.end(), std::size_t{0}), TextureCache::kUploadBudget)
        << "more than one frame may upload";
}

TEST_P(Panels, NothingOnTheRightAnswersWhileAPanelSlides) {
    game.choose(kStickerButton, 1);  // all but home
    for (const Vec2 point : {game.where(game.sticker(1)), game.where("donepanel_close.png"), kTextButton}) {
        EXPECT_FALSE(game.answers(point));
    }
    // The rest of the slide, so that the cross answers the tap that follows.
    game.wait(0.1);

    // A tap with no wait after it, so the next line meets the panel on its way out.
    game.tap(kCloseButton);
    EXPECT_FALSE(game.answers(kStickerButton));
    game.wait(1);
    EXPECT_TRUE(game.answers(kStickerButton));
}

TEST_P(Panels, TheArrowsStepThroughThePagesAndStopAtBothEnds) {
    for (const List& list : lists()) {
        open(list);
        EXPECT_FALSE(game.answers(list.previousArrow));
        for (std::size_t page = 2; page <= list.pagePercents.size(); ++page) {
            game.choose(list.nextArrow);
            expectPage(list, page);
        }
        EXPECT_FALSE(game.answers(list.nextArrow));
        // Starts at the last page but one and ends on the first. With five pages the way up checks
        // 2 to 5 and the way back 4 to 1. The unsigned counter stops the loop when it reaches 0,
        // before it could wrap.
        for (std::size_t page = list.pagePercents.size() - 1; page >= 1; --page) {
            game.choose(list.previousArrow);
            expectPage(list, page);
        }
        EXPECT_FALSE(game.answers(list.previousArrow));
    }
}

TEST_P(Panels, TurningAPageKeepsTheSelection) {
    game.placeSticker();
    // Other touches beside the items take the frame away. An arrow must not.
    game.choose(kLowerRightArrow);
    EXPECT_TRUE(game.shows(kStickerFrame));
}

TEST_P(Panels, ATapOnAThumbnailNeverReachesTheItemOrHandleUnderIt) {
    for (const bool isLabel : {false, true}) {
        const auto items = [&] { return isLabel ? game.labels().size() : game.stickers().size(); };
        for (const char* hidden : {kDeleteHandle, kResizeHandle, isLabel ? kLabelFrame : kStickerFrame}) {
            SCOPED_TRACE(format("%s of a %s", hidden, isLabel ? "label" : "sticker"));
            isLabel ? game.placeLabel() : game.placeSticker();
            const Vec2 thumbnail = game.where(isLabel ? game.fontSample(2) : game.sticker(2));
            // Shifts the item by the distance from the hidden part to the thumbnail, which brings
            // exactly that part under the spot tapped below.
            game.drag({kSpot, kSpot + thumbnail - game.where(hidden)});

            const std::size_t count = items();
            // Forgets the sounds of placing and dragging, so that only those of the next tap are
            // counted.
            game.audio.effects.clear();
            game.environment.rigged = {0, 0};  // clear of the next round's item
            game.choose(thumbnail, 0.5);
            // A tap that got through to the delete handle would take an item away, and the count
            // would not come out one higher.
            ASSERT_EQ(items(), count + 1);
            EXPECT_EQ(game.audio.effects.size(), 1U);
        }
    }
}

TEST_P(Panels, WhateverLiesOverTheItemsKeepsTheTouchFromThemAndTheirHandles) {
    struct Cover {
        std::string name;
        Vec2 spot;
        /// What of the framed sticker lies under it.
        const char* under = kDeleteHandle;
    };
    const std::vector<Cover> covers{{"the sticker button", kStickerButton},
                                    {"the text button", kTextButton},
                                    {"the board between them", {975, 377}},
                                    {"the board within the frame", {975, 377}, kStickerFrame},
                                    {"a pattern", game.where(game.patternThumbnail(2))}};
    // Grows by one each round, as no sticker is removed between them. A cover that let the tap
    // through to the delete handle would leave one too few.
    std::size_t placed = 0;
    for (const auto& [name, spot, under] : covers) {
        SCOPED_TRACE(name);
        game.placeSticker();
        game.drag({kSpot, kSpot + spot - game.where(under)});
        // Makes sure the drag really put the part under the cover, since otherwise the rest of the
        // round would pass without testing anything.
        ASSERT_THAT(game.where(under), IsAbout(spot));
        game.choose(spot);
        EXPECT_EQ(game.stickers().size(), ++placed);
        EXPECT_FALSE(game.shows(kStickerFrame)) << "as after any touch beside the items";
    }
    // The last cover did more than block the touch: its own pattern was chosen by it.
    EXPECT_TRUE(game.shows(game.pattern(2)));
}

TEST_P(Panels, AThumbnailAnswersOnlyInsideItsWindow) {
    for (const List& list : lists()) {
        open(list);
        // On the second page the list has thumbnails above the window too, which the unscrolled
        // list has not.
        game.choose(list.nextArrow);
        const double x = headOf(list).x;
        // Just over and just under the window, and beyond the lower arrow.
        for (const double y : {578, 585, 180, 110, 70, 30}) {
            EXPECT_FALSE(game.answers({x, y})) << list.firstThumbnail << " at y " << y;
        }
    }
}

TEST_P(Panels, ADragOnAThumbnailScrollsTheListAndPlacesOneStickerThatStaysPut) {
    game.choose(kStickerButton);
    const Vec2 start = game.where(game.sticker(3));
    game.press(start);
    // The press alone has already placed the sticker, before it is known whether a drag follows.
    ASSERT_EQ(game.stickers().size(), 1U);
    const Vec2 landed = game.stickers()[0]->position();

    game.moveTo(start + Vec2{0, 120});
    // The list follows the finger by the full 120, while the sticker placed by the same touch must
    // not move at all.
    EXPECT_THAT(game.where(game.sticker(3)), IsAbout(start + Vec2{0, 120}));
    game.release(start + Vec2{0, 120});
    ASSERT_EQ(game.stickers().size(), 1U);
    EXPECT_EQ(game.stickers()[0]->position(), landed);
}

TEST_P(Panels, AfterColouringThePicturesListsStartOverAndTheOwnPagesStayWhereTheyWere) {
    // An own page needs a page chosen before Done answers, and without Done there is no way on to
    // colouring.
    game.choosePattern(1);
    for (const List& list : lists()) {
        open(list);
        game.choose(list.nextArrow);
    }
    game.goColouring();
    EXPECT_FALSE(game.shows("StickerPanel.png"));
    EXPECT_FALSE(game.shows("Sricker_Button.png"));
    EXPECT_FALSE(game.shows(game.patternThumbnail(6)));

    game.comeBack();
    EXPECT_FALSE(game.shows("StickerPanel.png"));
    for (const List& list : lists()) {
        open(list);
        // Every list was left on its second page. Only those of an own page may still be there.
        expectPage(list, game.facts.isOwnPage ? 2 : 1);
    }
}

TEST_P(Panels, GoingBetweenTheStagesPilesNothingUpAndChangesNothingOnTheScreen) {
    game.choosePattern(2);
    game.placeSticker();
    game.placeLabel({700, 250});
    // Panels are closed after coming back, so an open one would make the two screens differ.
    game.choose(kCloseButton);
    const Image before = game.screen();

    std::vector<std::size_t> nodeCounts;
    for (int trip = 0; trip < 3; ++trip) {
        game.goColouring();
        game.comeBack();
        nodeCounts.push_back(game.all<Node>().size());
    }
    // Compared with the count after the first trip and not with that before it, so nodes made once
    // and kept are allowed, but a growing number is not.
    EXPECT_THAT(nodeCounts, ::testing::Each(nodeCounts.front()));
    EXPECT_EQ(game.screen(), before);
}

RUN_ON_BOTH_CANVASES(Panels);

}  // namespace
}  // namespace vantoria::testing
