// How long frames, screens, saves and the start take, against the bare program.

#include <Globals.h>
#include <screens/HomeScreen.h>
#include <screens/InnerCategory.h>
#include <spawn.h>
#include <sys/wait.h>

#include <map>

#include "Bare.h"
#include "Measure.h"
#include "Tour.h"

namespace vantoria::bench {
namespace {

using namespace testing;

// The stopwatch runs inside inOwnContext, so what that call does before and after the frame stays
// out of the figure.
double bareFrame(Bare& bare) {
    return bare.inOwnContext([&] { return millisecondsOf([&] { bare.frame(); }); });
}

// Hands inTurns two timings: one frame of the game, with play supplying its input beforehand, and
// one frame of the bare program. The game's side covers the input, the update and the drawing, and
// drawFrame ends in glFinish, so the graphics work is counted too.
Comparison framesAgainstBare(Game& game, Bare& bare, const auto& play) {
    const auto frame = [&] {
        play();
        game.wait(kFrame);
        drawFrame(game);
    };
    return inTurns(
        301, [&] { return millisecondsOf(frame); }, [&] { return bareFrame(bare); });
}

void measureFrames(Bare& bare) {
    Game game;
    game.openPicture(2, 1);

    // A brisk scribble of 20 units a frame, round and round.
    double angle = 0;
    // The radius of 200 times a turn of 0.1 radians gives the 20 units. Braces evaluate from left
    // to right, so the cosine advances the angle before the sine reads it.
    const auto nextPoint = [&] {
        return Vec2{538, 377} + Vec2{std::cos(angle += 0.1), std::sin(angle)} * 200;
    };
    // The press comes before the timing and the release after it, so the measured frames hold
    // moves of a touch that is already down.
    Game::press(nextPoint());
    report("frame while drawing / bare", framesAgainstBare(game, bare, [&] { Game::moveTo(nextPoint()); }),
           "ms", 1.5);
    Game::release(nextPoint());

    // Leaves the colouring for the item stage, which decorate needs. Nothing is touched during the
    // second measurement, so it shows the cost of the placed items alone.
    game.tapDone();
    decorate(game, "PA_patternthumb_1.png", 50, 10);
    report("frame with 50 stickers and 10 labels / bare", framesAgainstBare(game, bare, [] {}), "ms", 2.5);
}

/// Times a frame of a drag with as many moves as a 1000 Hz mouse sends. No frame ends where the last did.
std::function<double()> frameOfFastDrag(Game& game, Vec2 from) {
    // The step changes sign at each call and keeps it for the next. The first drag ends 16 units
    // left and 32 up or down of its start, the second the same distance on the opposite side. The
    // press and the cancelling stay outside the stopwatch.
    return [&game, from, step = Vec2{1, 2}]() mutable {
        step = -step;
        Game::press(from);
        const double time = millisecondsOf([&] {
            for (int move = 1; move <= 16; ++move) Game::moveTo(from + step * move);
            game.wait(kFrame);
            drawFrame(game);
        });
        input().cancelAllTouches();
        return time;
    };
}

void measureFastMouse() {
    Game game;
    // The yardstick is the same drag begun at another spot of the same screen, so both sides carry
    // the cost of that screen and differ in what lies under the pointer.
    const auto compare = [&](const char* what, Vec2 on, Vec2 yardstick) {
        report(format("frame with 16 moves: %s", what),
               inTurns(101, frameOfFastDrag(game, on), frameOfFastDrag(game, yardstick)), "ms", 2);
    };
    constexpr Vec2 kBackground{512, 30};

    game.openPicture(2, 1);
    game.choose(kCustomColourButton);
    compare("hue bar / colour field", {640, 300}, {450, 400});
    game.choose("colorpopup_btnclose.png");
    compare("pencil / off the paper", {538, 377}, kBackground);

    game.tapDone();
    game.choose(kStickerButton);
    game.placeItem("PA_sticker_1.png", {500, 350});
    compare("sticker / off the paper", {500, 350}, kBackground);
}

/// A step's longest frame is the one a child sees the game stop for: a screen being built, a panel opened
/// or turned, a save.
void measureBuilds(Bare& bare) {
    // Keyed by step name, so two steps of the tour with the same name would fall into one list.
    // With three rounds a step has three values, and their median drops a single slow one.
    std::map<std::string, std::vector<double>> longestFrames;
    std::vector<double> bareFrames;
    for (int round = 0; round < 3; ++round) {
        Game game;
        game.disk.reallySyncs = true;
        game.workerTakesNoTime = false;
        game.launch();

        Stopwatch watch;
        double longest = 0;
        // Set after the launch, so the launch frames are not measured. A lap runs from the end of
        // one drawn frame to the end of the next and so includes the update between them.
        game.afterFrame = [&] {
            drawFrame(game);
            longest = std::max(longest, watch.lap());
        };
        for (const Step& step : tourOfEveryScreen()) {
            for (int frame = 0; frame < 10; ++frame) bareFrames.push_back(bareFrame(bare));
            // Throws away the time spent on the ten bare frames, which would otherwise count
            // towards the first frame of the step.
            watch.lap();
            step.take(game);
            // The exchange also sets the maximum back to 0, so a slow frame does not carry over
            // into the next step.
            longestFrames[step.name].push_back(std::exchange(longest, 0));
        }
    }
    for (const Step& step : tourOfEveryScreen()) {
        report(format("longest frame: %s / bare", step.name.c_str()),
               {median(longestFrames[step.name]), median(bareFrames)}, "ms", 4);
    }
}

void measureManyPictures() {
    constexpr int kCount = 1000;
    Game game;
    game.openGrid(2);
    saveManyPictures(game, kCount);
    // Links to the picture that saveManyPictures has just written, so that call must come first.
    // The thousand names share the data of one file.
    for (int number = 1; number <= kCount; ++number) {
        std::filesystem::create_hard_link(game.data.path() / "Image_Save_1.png",
                                          game.data.path() / format("SavePhoto2_%d.png", number));
    }

    // Swaps in an empty scene and waits a frame before the stopwatch starts, so taking down the
    // previous screen is not counted as building the new one. The files stay on disk for both
    // sides; the two counts set here are what differs.
    const auto buildWith = [&](Ref<Scene> (*createScene)(), int count) {
        return [&game, createScene, count] {
            director().replaceScene(std::make_shared<Scene>());
            game.wait(kFrame);
            globals.isSavePhotodone_full = globals.isSavePhotodone[2] = count;
            return millisecondsOf([&] {
                director().replaceScene(createScene());
                game.wait(2 * kFrame);
                drawFrame(game);
            });
        };
    };
    for (const auto& [name, createScene] : {std::pair{"home screen", &HomeScreen::createScene},
                                            {"picture grid", &InnerCategory::createScene}}) {
        report(format("%s built with 1,000 saved pictures / none", name),
               inTurns(31, buildWith(createScene, kCount), buildWith(createScene, 0)), "ms", 1.2);
    }
}

// Times a program from its spawning to its exit, so the program must end by itself after a frame.
// If the spawn fails, status keeps its -1 and throws just as a bad exit does. The null pointer
// ends the argument list, as posix_spawn requires.
double untilFirstFrame(std::vector<const char*> command) {
    command.push_back(nullptr);
    return millisecondsOf([&] {
        pid_t child = 0;
        int status = -1;
        if (posix_spawn(&child, command[0], nullptr, nullptr, const_cast<char**>(command.data()), environ) ==
            0) {
            waitpid(child, &status, 0);
        }
        if (status != 0) throw std::runtime_error(format("%s did not start", command[0]));
    });
}

void measureStart() {
    const TempFolder data;
    // The children inherit this through environ. The loader reads it when a program starts, so
    // this process is not affected, and it is removed again once the measurement is over.
    setenv("LD_PRELOAD", FIRST_FRAME_LIBRARY, 1);
    const auto game = [&] { return untilFirstFrame({GAME_PROGRAM, "--data-dir", data.path().c_str()}); };
    report("start to first frame / bare", inTurns(21, game, [] { return untilFirstFrame({BARE_PROGRAM}); }),
           "ms", 1.5);
    unsetenv("LD_PRELOAD");
}

}  // namespace
}  // namespace vantoria::bench

// The bare program's frames serve two of the measurements. The fast mouse and the many pictures
// compare the game with itself, and the start compares two separate programs.
int main() {
    using namespace vantoria::bench;
    measureStart();
    Bare bare;
    measureFrames(bare);
    measureFastMouse();
    measureBuilds(bare);
    measureManyPictures();
    return exitCode;
}
