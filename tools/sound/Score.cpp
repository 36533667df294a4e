/*
 * Turns the written notation of a score into voices whose notes are timed in seconds. One parser
 * takes the lines in order, and the first word of each picks a setting or a run of bars. Order
 * matters: a voice setting goes to the voice begun last, and a new tempo or bar length touches
 * only what is read after it.
 */
#include "sound/Score.h"

#include "TextFile.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace art {
namespace {

double number(std::istream& words) {
    double value = 0;
    if (!(words >> value)) throw std::runtime_error("a number is missing");
    return value;
}

// "A4", "Bb3", "F#5".
double hertzOf(const std::string& pitch) {
    // A letter's place is its distance from C in semitones: D is 2, E is 4, A is 9.
    constexpr std::string_view kSemitones = "C.D.EF.G.A.B";
    const std::size_t letter =
        pitch.empty() || pitch[0] == '.' ? std::string::npos : kSemitones.find(pitch[0]);
    if (letter == std::string::npos) throw std::runtime_error("'" + pitch + "' is not a pitch");
    // For a single letter, pitch[1] is the string's closing null, so the octave is then found
    // missing.
    const int accidental = pitch[1] == '#' ? 1 : pitch[1] == 'b' ? -1 : 0;
    std::istringstream octave(pitch.substr(accidental == 0 ? 1 : 2));
    // "A4" gives 0 and so 440 Hz; "Bb3" gives -12 + 11 - 1 - 9 = -11, about 233 Hz.
    const double aboveA4 = (number(octave) - 4) * 12 + static_cast<double>(letter) + accidental - 9;
    return 440 * std::exp2(aboveA4 / 12);
}

class Parser {
public:
    // An echo or a partial takes its numbers in the order written, because a braced list is
    // evaluated from left to right. A rest counts bars: "rest 2" with four beats to the bar moves
    // on by 8 beats.
    void readLine(std::istream& words) {
        std::string word;
        if (!(words >> word) || word.starts_with('#')) return;
        // clang-format off
        if (word == "|") readBars(words);
        else if (word == "tempo") secondsPerBeat = 60 / number(words);
        else if (word == "beats") beatsPerBar = number(words);
        else if (word == "peak") score.peak = number(words);
        else if (word == "loop") score.loops = true;
        else if (word == "echo") score.echoes.push_back({number(words), number(words)});
        else if (word == "voice") startVoice();
        else if (word == "partial") voice().partials.push_back({number(words), number(words), number(words)});
        else if (word == "level") voice().level = number(words);
        else if (word == "pan") voice().pan = number(words);
        else if (word == "attack") voice().attack = number(words);
        else if (word == "release") voice().release = number(words);
        else if (word == "glide") voice().glide = number(words);
        else if (word == "rest") beat += number(words) * beatsPerBar;
        else throw std::runtime_error("unknown word '" + word + "'");
        // clang-format on
    }

    Score score;

private:
    void startVoice() {
        score.voices.emplace_back();
        beat = 0;
    }

    // The reference holds only until the next voice begins, as the vector may then move its
    // voices.
    Voice& voice() {
        if (score.voices.empty()) throw std::runtime_error("no voice has begun");
        return score.voices.back();
    }

    void readBars(std::istream& words) {
        // The opening "|" has already been read as the line's first word, so the first bar starts
        // here.
        double barStart = beat;
        for (std::string word; words >> word;) {
            if (word != "|") {
                readChord(word);
                continue;
            }
            // Fractions of a beat, such as thirds written as decimals, need not add up exactly.
            if (std::abs(beat - barStart - beatsPerBar) > 1e-6)
                throw std::runtime_error("a bar does not add up");
            barStart = beat;
        }
        // Closing a bar copies the beat, so an exact comparison works even after a sum that was
        // slightly off.
        if (beat != barStart) throw std::runtime_error("the last bar is not closed");
        // The longest voice sets the length, without the time its last notes take to fade.
        score.length = std::max(score.length, beat * secondsPerBeat);
    }

    // "C4", "C4+E4:2", "-:0.5".
    void readChord(const std::string& word) {
        // "C4+E4:2" puts two notes at the same beat, each 2 beats long, and then moves on by 2
        // just once; a "-" adds no note but still takes its time.
        const std::vector<std::string> parts = split(word, ':');
        std::istringstream written(parts.size() > 1 ? parts[1] : "1");
        const double beats = number(written);
        for (const std::string& pitch : split(parts[0], '+')) {
            if (pitch == "-") continue;
            voice().notes.push_back({beat * secondsPerBeat, beats * secondsPerBeat, hertzOf(pitch)});
        }
        beat += beats;
    }

    double secondsPerBeat = 1;
    double beatsPerBar = 4;
    // Counted from the start of the current voice, so that all voices play together.
    double beat = 0;
};

}  // namespace

Score parseScore(const std::string& text) {
    Parser parser;
    for (int lineNumber = 1; const std::string& line : split(text, '\n')) {
        try {
            std::istringstream words(line);
            parser.readLine(words);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error("line " + std::to_string(lineNumber) + ": " + error.what());
        }
        ++lineNumber;
    }
    return parser.score;
}

}  // namespace art
