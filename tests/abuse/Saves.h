// The three ways in which the game puts a child's work on the disk.
#pragma once

#include "support/Game.h"

namespace vantoria::testing {

struct Save {
    const char* name;

    /// Launches the game and plays up to the last moment before the save.
    void (*approach)(Game&);
    void (*perform)(Game&);
};

extern const std::array<Save, 3> kSaves;

/// Puts a picture of each kind, a mixed colour and their settings into the data folder.
void addEarlierWork(Game& game);

/// Has the disk refuse one of its next writes, syncs and renames, counted from 0.
void failDiskCall(Game& game, int number);

}  // namespace vantoria::testing
