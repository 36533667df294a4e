// The ways through the game that the benchmarks take.
#pragma once

#include <functional>

#include "support/Game.h"

namespace vantoria::bench {

struct Step {
    std::string name;
    std::function<void(testing::Game&)> take;
};

/// From the launch through every screen, stage and gallery, with a save on each canvas.
const std::vector<Step>& tourOfEveryScreen();

/// From the picture grid: colour, decorate, save and return.
void colourDecorateAndSave(testing::Game& game, int picture);

/// In the item stage, with both side panels closed.
void decorate(testing::Game& game, const std::string& patternThumbnail, int stickers, int labels);

/// Fills the data folder with pictures for the home gallery. Call it on a running game.
void saveManyPictures(testing::Game& game, int count);

/// Draws a frame and returns when it is finished.
void drawFrame(testing::Game& game);

}  // namespace vantoria::bench
