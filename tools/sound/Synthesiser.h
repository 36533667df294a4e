// Plays a score on struck instruments, each a handful of decaying sine waves.
#pragma once

#include "sound/Score.h"

#include <vector>

namespace art {

constexpr int kSampleRate = 44100;

struct Recording {
    std::vector<float> left;
    std::vector<float> right;
};

// What still rings at the end of a looping score sounds at its start, so the loop has no seam.
Recording synthesise(const Score& score);

}  // namespace art
