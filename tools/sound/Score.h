// A piece of music or a sound effect, as written in art/sound/. docs/art.md describes the notation.
#pragma once

#include <string>
#include <vector>

namespace art {

// Times are in seconds throughout.
struct Note {
    double start = 0;
    double length = 0;
    double hertz = 0;
};

// One of the sine waves that a struck bar or tine rings with.
struct Partial {
    double ratio = 1;
    double level = 1;
    double decay = 1;
};

struct Voice {
    std::vector<Partial> partials;
    double level = 1;
    double pan = 0;
    double attack = 0.005;
    double release = 0.3;
    double glide = 0;  // octaves a second
    std::vector<Note> notes;
};

struct Echo {
    double delay = 0;
    double level = 0;
};

struct Score {
    double length = 0;
    double peak = 0.5;
    bool loops = false;
    std::vector<Echo> echoes;
    std::vector<Voice> voices;
};

// Throws, naming the line, at an unknown word or a bar that does not add up.
Score parseScore(const std::string& text);

}  // namespace art
