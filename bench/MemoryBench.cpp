// How much memory the game takes and whether it gives it back. Each measurement wants a fresh process:
//
//   memory_bench tour <peak megabytes of the bare program> | rounds | gallery

#include "Measure.h"
#include "Tour.h"

namespace vantoria::bench {
namespace {

using namespace testing;

void measureTour(Game& game, double bareMegabytes) {
    game.launch();
    // The tests' silent stand-in would flatter the figure.
    const std::unique_ptr<Audio> speakers = openAudioDevice();
    speakers->playMusic("BG.mp3");
    speakers->playEffect("TapSound.mp3");

    for (const Step& step : tourOfEveryScreen()) step.take(game);
    report("peak memory over a visit to every screen / bare", {megabytes("VmHWM"), bareMegabytes}, "MB", 1.7);
}

void measureRounds(Game& game) {
    game.openGrid(2);
    double afterFive = 0;
    for (int round = 1; round <= 50; ++round) {
        colourDecorateAndSave(game, (round - 1) % 10 + 1);
        if (round == 5) afterFive = megabytes("VmRSS");
    }
    report("memory after 50 rounds / after 5", {megabytes("VmRSS"), afterFive}, "MB", 1.05);
}

void measureGallery(Game& game) {
    constexpr int kCount = 1000;
    constexpr double kAllowance = 40;
    game.openHome();
    saveManyPictures(game, kCount);
    game.openHome();

    const double before = megabytes("VmRSS");
    double most = before;
    game.choose("Share_gallary_Icon.png");
    // Three notches are a little less than a row of two.
    for (int row = 0; row < kCount * 52 / 100; ++row) {
        input().wheelTurned({512, 354}, -3);
        game.wait(8 * kFrame);
        most = std::max(most, megabytes("VmRSS"));
    }
    report("memory added by scrolling 1,000 pictures / 40 MB", {most - before, kAllowance}, "MB", 1);
}

}  // namespace
}  // namespace vantoria::bench

int main(int argc, char** argv) {
    using namespace vantoria::bench;
    const std::vector<std::string> words(argv + 1, argv + argc);

    // Drawing is what loads textures; a few frames a second do that as well as sixty.
    vantoria::testing::Game game;
    game.afterFrame = [&game, frame = 0]() mutable {
        if (++frame % 6 == 0) drawFrame(game);
    };

    if (words.at(0) == "tour") measureTour(game, std::stod(words.at(1)));
    if (words.at(0) == "rounds") measureRounds(game);
    if (words.at(0) == "gallery") measureGallery(game);
    return exitCode;
}
