// Somebody of two, left alone with the game. The same seed does the same things.
#pragma once

#include <map>
#include <random>

#include "support/Game.h"

namespace vantoria::testing {

/// The sprites at or below a node that can be seen with their centre on the screen.
std::vector<const Sprite*> picturesIn(const Node& root);

class Toddler {
public:
    Toddler(Game& toy, unsigned seed) : game(toy), chance(seed) {}

    /// One event: a tap, a drag, a key or the like, and the pause after it.
    void act();

    /// Takes every finger off the screen and leaves the game in the foreground.
    void letGo();

private:
    // The whims
    void tap();
    void doubleTap();
    void drag();
    void putFingersDown();
    void moveFingers();
    void liftFingers();
    void cancelFingers();
    void turnWheel();
    void pressBack();
    void type();
    void resizeWindow();
    void minimise();
    void closeWindow();
    void look();

    void pause();
    void pass(double seconds);

    /// Mostly a picture, sometimes anywhere.
    Vec2 aim();
    Vec2 anywhere();
    Vec2 somePicture();
    Vec2 near(Vec2 point, double reach);
    Touches someFingers();

    // The standard distributions differ between libraries, and a seed should replay anywhere.
    std::size_t below(std::size_t limit) { return chance() % limit; }
    bool oneIn(std::size_t times) { return below(times) == 0; }
    double between(double low, double high) {
        return low + (high - low) * static_cast<double>(chance()) / 0x1p32;
    }
    const auto& oneOf(const auto& choices) { return choices[below(std::size(choices))]; }

    Game& game;
    std::mt19937 chance;

    /// Where each finger was last, whether it is down or not.
    std::array<Vec2, 5> fingers{};
    std::map<std::string, int> timesAimedAt;
};

}  // namespace vantoria::testing
