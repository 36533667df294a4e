/*
 * Holds the table of saves that the storage tests repeat. Each entry first plays up to a save and
 * then makes the one tap that starts it, so that a test can set a fault between the two. The
 * helpers fill the data folder with earlier work that must survive, and pick the disk call that is
 * to fail.
 */
#include "abuse/Saves.h"

namespace vantoria::testing {
namespace {

void scribble(Game& game) {
    game.drag({{300, 300}, {400, 300}});
}

void colourAPicture(Game& game) {
    game.openPicture(2, 1);
    scribble(game);
    game.tapDone();
}

void colourAnOwnPage(Game& game) {
    game.openOwnPage();
    game.choose("PA_linepatternthumb_1.png");
    game.tapDone();
    scribble(game);
}

void openThePicker(Game& game) {
    game.openPicture(2, 1);
    game.choose(kCustomColourButton);
}

}  // namespace

// The extern declaration in the header gives the table external linkage, which constexpr alone
// would deny it.
constexpr std::array<Save, 3> kSaves{{
    {"Picture", colourAPicture, [](Game& game) { game.tapDone(); }},
    {"OwnPage", colourAnOwnPage, [](Game& game) { game.tapDone(); }},
    {"MixedColour", openThePicker, [](Game& game) { game.choose("colorpicker_color_Done.png"); }},
}};

void addEarlierWork(Game& game) {
    for (const char* name : {"SavePhoto2_1.png", "SavePhoto__2.png", "Image_Save_1.png"})
        game.writePicture(name, flatImage({678, 520}, {200, 0, 100, 255}));
    game.data.write("settings.ini",
                    "isSavePhotodone2=1\nisSavePhotodone_full=1\ndisplay_rate_popup=15\n"
                    "create_custom_color=61\nColor_Value_R61=1\nColor_Value_G61=2\nColor_Value_B61=3\n"
                    "Color_Touch_Value=2\nNext_Previous_count=1\n");
}

void failDiskCall(Game& game, int number) {
    // The lambda counts down its own copy: with 2, two calls pass, the third fails, and later ones
    // pass again as the count is below 0.
    game.disk.fails = [number](FaultyDisk::Call) mutable { return number-- == 0; };
}

}  // namespace vantoria::testing
