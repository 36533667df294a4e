/*
 * Plays the game by script, with taps, drags and waits. The tour is a list of named steps, built
 * once, in which a step starts on the screen where the one before it ended, so they must run in
 * order on a launched game. Colouring, placing items and saving are shared between the tour and
 * the shorter round that colours, decorates and saves one picture. Loops that wait for the game
 * have a limit and throw when it does not respond, so a benchmark cannot hang or measure the wrong
 * screen unnoticed.
 */
#include "Tour.h"

#include <Globals.h>
#include <SavedPictures.h>
#include <canvas/Canvas.h>
#include <screens/ShareScreen.h>

#include <algorithm>

namespace vantoria::bench {

using namespace testing;

namespace {

constexpr double kSceneChange = 3.5;
// Lies on the item list of both the text panel and the sticker panel, so one routine can place
// from either.
constexpr Vec2 kRightList{878, 379};
constexpr Vec2 kNextPatterns{71, 157};
constexpr Vec2 kNextOnTheRight{882, 145};
constexpr double kPageTurn = 1.5;

// Fills four spots along a diagonal with four swatches, from (460, 270) for slot 1 to (640, 480)
// for slot 4, then draws one pencil line of three segments. It needs the colouring stage of either
// canvas.
void colour(Game& game) {
    game.choose(kFillTool);
    for (int slot = 1; slot <= 4; ++slot) {
        game.choose(swatchSpot(slot), 0.6);
        game.tap(Vec2{400.0 + 60 * slot, 200.0 + 70 * slot});
    }
    game.choose(kPencilTool, 0.6);
    game.choose(kPencilTool, 0.6);
    game.drag({{300, 200}, {500, 500}, {700, 200}, {800, 500}});
}

/// Until the share screen's buttons have arrived, however long the disk takes.
void save(Game& game) {
    game.choose(kDoneIcon, 0.3);
    // Looks for the screen after each frame instead of waiting a fixed time, since a save may run
    // on the worker and the disk. After more than 600 frames it gives up.
    for (int frame = 0; !Game::isOn<ShareScreen>(); ++frame) {
        if (frame > 600) throw std::runtime_error("the tour has lost its way");
        game.wait(kFrame);
    }
    game.wait(1.5);
}

/// The canvas's own stickers and labels, as opposed to the thumbnails in its panels.
std::ptrdiff_t placedItems() {
    // Looks at direct children of the first canvas, not at what lies deeper. A child that is no
    // sprite gives a null pointer, which both tests turn into a no. With no canvas on the screen,
    // at throws.
    return std::ranges::count_if(Game::all<Canvas>().at(0)->children(), [](const Ref<Node>& child) {
        const auto* sprite = dynamic_cast<const Sprite*>(child.get());
        return dynamic_cast<const Label*>(sprite) ||
               (sprite && sprite->asset().find("sticker_") != std::string::npos);
    });
}

/// Taps the middle of the open panel and turns its list on, until that has placed so many items.
void placeFromPanel(Game& game, int count) {
    // The goal counts what is there already: with 3 labels placed, a call for 16 stickers runs
    // until there are 19 items.
    const auto wanted = placedItems() + count;
    for (int tap = 0; placedItems() < wanted; ++tap) {
        if (tap > 10 * count) throw std::runtime_error("the panel places nothing");
        game.choose(kRightList, 0.5);
        // Taps 0 to 14 turn the wheel one way, taps 15 to 29 the other, and so on, so the list is
        // swept to and fro and does not stay stuck at one end when a tap places nothing.
        input().wheelTurned(kRightList, tap / 15 % 2 == 0 ? -1 : 1);
        game.wait(0.2);
    }
}

/// Each panel opened for the first time and turned a page on, and three labels and 16 stickers placed.
std::vector<Step> decoratingSteps(const char* canvas, const char* patternThumbnail) {
    // The canvas goes into the name because both canvases get the same steps: "picture: labels"
    // and "own page: labels" stay apart in the results.
    const auto step = [canvas](const char* what, std::function<void(Game&)> take) {
        return Step{format("%s: %s", canvas, what), std::move(take)};
    };
    // The steps keep the bare pointer to the thumbnail's name, so it must outlive the tour. The
    // callers pass string literals.
    return {
        step("a pattern", [patternThumbnail](Game& game) { game.choose(patternThumbnail); }),
        step("a page of patterns", [](Game& game) { game.choose(kNextPatterns, kPageTurn); }),
        step("text panel", [](Game& game) { game.choose(kTextButton); }),
        step("a page of fonts", [](Game& game) { game.choose(kNextOnTheRight, kPageTurn); }),
        step("labels", [](Game& game) { placeFromPanel(game, 3); }),
        step("sticker panel", [](Game& game) { game.choose(kStickerButton); }),
        step("a page of stickers", [](Game& game) { game.choose(kNextOnTheRight, kPageTurn); }),
        step("stickers", [](Game& game) { placeFromPanel(game, 16); }),
    };
}

// Opens the gallery and closes it again, which leaves the game on the screen it came from. Both
// the category list's and the home screen's gallery answer to these two names.
void visitGallery(Game& game) {
    game.choose("Share_gallary_Icon.png");
    game.choose("workpopup_close.png");
}

}  // namespace

const std::vector<Step>& tourOfEveryScreen() {
    // Built at the first call and kept until the program ends, so the returned reference stays
    // good and callers may go through the list repeatedly.
    static const std::vector<Step> steps = [] {
        std::vector<Step> tour;
        const auto then = [&tour](std::vector<Step> more) {
            std::ranges::move(more, std::back_inserter(tour));
        };
        then({
            {"home screen", [](Game& game) { game.wait(1 + kSceneChange); }},
            {"category list", [](Game& game) { game.choose("play_Btn.png", kSceneChange); }},
            {"picture grid", [](Game& game) { game.chooseCategory(4); }},
            {"picture canvas", [](Game& game) { game.choosePicture(9); }},
            {"colouring", colour},
            {"decorate stage and pattern panel", [](Game& game) { game.tapDone(); }},
        });
        then(decoratingSteps("picture", "PA_patternthumb_2.png"));
        then({
            {"save and share screen", save},
            {"picture grid again", [](Game& game) { game.choose("Share_category_btn.png", kSceneChange); }},
            {"category gallery", visitGallery},
            {"back to the category list", [](Game& game) { game.choose("IC_Back_icon.png", kSceneChange); }},
            {"own-page canvas and pattern panel", [](Game& game) { game.chooseCategory(kOwnPageCategory); }},
        });
        // The own page is decorated first and coloured afterwards, the reverse of a picture, so
        // here tapDone leads from the items to the colours.
        then(decoratingSteps("own page", "PA_linepatternthumb_2.png"));
        then({
            {"own-page colour stage", [](Game& game) { game.tapDone(); }},
            {"colouring the own page", colour},
            {"own-page save and share screen", save},
            {"home screen again", [](Game& game) { game.choose("home_Btn.png", kSceneChange); }},
            {"home gallery", visitGallery},
        });
        return tour;
    }();
    return steps;
}

// Ends on the grid where it began, so it can be called in a loop without anything in between.
void colourDecorateAndSave(Game& game, int picture) {
    game.choosePicture(picture);
    colour(game);
    game.tapDone();
    decorate(game, "PA_patternthumb_1.png", 3, 1);
    save(game);
    game.choose("Share_category_btn.png", kSceneChange);
}

void decorate(Game& game, const std::string& patternThumbnail, int stickers, int labels) {
    game.choose(patternThumbnail);
    game.choose(kTextButton);
    placeFromPanel(game, labels);
    game.choose(kStickerButton);
    placeFromPanel(game, stickers);
}

// Writes one real picture and gives it further names, so 1,000 pictures take the disk space of
// one. Making a link throws if the name exists, so the folder must not hold these pictures yet.
// The count goes into the settings as well, as in "isSavePhotodone_full=1000".
void saveManyPictures(Game& game, int count) {
    game.writePicture(galleryFile(1), game.drawing());
    for (int number = 2; number <= count; ++number) {
        std::filesystem::create_hard_link(game.data.path() / galleryFile(1),
                                          game.data.path() / galleryFile(number));
    }
    game.data.write("settings.ini", format("isSavePhotodone_full=%d\n", count));
}

void drawFrame(Game& game) {
    game.engine().draw();
    game.engine().window().present();
    // Drawing calls may return before the graphics work is done. Waiting here puts that work into
    // the frame that caused it.
    glFinish();
}

}  // namespace vantoria::bench
