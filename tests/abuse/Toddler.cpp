/*
 * Plays the game at random, one act at a time: a weighted draw picks a gesture, a key, a turn of
 * the wheel or a window event, and a random pause then lets the game run on. Where a touch lands
 * mostly comes from aim, which prefers pictures in sight and among them those tried less. Finger
 * positions and the tallies of pictures carry over between acts, so a touch can go down in one and
 * move or lift much later.
 */
#include "abuse/Toddler.h"

#include <SDL.h>
#include <scene/Label.h>
#include <ui/Popup.h>
#include <widgets/ScrollView.h>

#include <algorithm>

namespace vantoria::testing {
namespace {

constexpr double kSlowestFrame = 0.1;

// Some pauses end inside a bounce, a slide or a lock, and some outlast it.
constexpr std::array kPauses{0.0, 0.0, kFrame, kFrame, 0.1, 0.2, 0.3, 0.5, 0.6, 1.1};

constexpr std::array kWindowSizes{PixelSize{1024, 768}, PixelSize{640, 360}, PixelSize{333, 777},
                                  PixelSize{1920, 200}, PixelSize{1, 1}};

// The last entry states its length of 12 because it holds a zero byte and would otherwise end
// after two.
const std::array<std::string, 10> kTyping{
    "",
    "a",
    "Mia ",
    "\n",
    std::string(20, '\b'),
    std::string(5000, 'W'),
    "Zoë Ωμέγα Маша",
    "さくら🎨 ليلى",
    "\u0301\u200b\u202e%s%n\t",
    std::string("\xff\xc3\0\xed\xa0\x80\xf4\x90\x80\x80\xe2\x82", 12),  // not UTF-8
};

/// The open popup if there is one, or else the whole scene.
Node& foremost() {
    const std::vector<Popup*> popups = Game::all<Popup>();
    const auto open = std::ranges::find_if(popups, &Popup::isOpen);
    return open == popups.end() ? static_cast<Node&>(*director().runningScene()) : **open;
}

void collectPictures(const Node& node, Rect window, std::vector<const Sprite*>& pictures) {
    // Leaves out the whole branch, since the children of such a node are not seen either.
    if (!node.isVisible() || node.scale().x == 0 || node.scale().y == 0) return;
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    if (sprite && window.contains(Game::centreOf(node))) pictures.push_back(sprite);
    if (dynamic_cast<const ScrollView*>(&node)) {
        if (!window.contains(Game::centreOf(node))) return;
        // The window is a copy, so the narrowing holds for this view's content and not for its
        // siblings. Pictures scrolled out of the view are not collected.
        window = node.toWorld().bounds({{}, node.contentSize()});
    }
    for (const Ref<Node>& child : node.children()) collectPictures(*child, window, pictures);
}

}  // namespace

std::vector<const Sprite*> picturesIn(const Node& root) {
    std::vector<const Sprite*> pictures;
    collectPictures(root, {{}, kDesignSize}, pictures);
    return pictures;
}

void Toddler::act() {
    struct Whim {
        std::size_t weight;
        void (Toddler::*follow)();
    };
    static constexpr std::array kWhims{
        Whim{460, &Toddler::tap},           Whim{60, &Toddler::doubleTap},   Whim{100, &Toddler::drag},
        Whim{70, &Toddler::putFingersDown}, Whim{80, &Toddler::moveFingers}, Whim{60, &Toddler::liftFingers},
        Whim{20, &Toddler::cancelFingers},  Whim{50, &Toddler::turnWheel},   Whim{6, &Toddler::pressBack},
        Whim{55, &Toddler::type},           Whim{5, &Toddler::resizeWindow}, Whim{6, &Toddler::minimise},
        Whim{1, &Toddler::closeWindow},     Whim{15, &Toddler::look},
    };
    std::size_t total = 0;
    for (const Whim& whim : kWhims) total += whim.weight;

    const Whim* whim = kWhims.data();
    // Walks the list and takes off each weight it passes: a roll of 500 loses 460 for tap, and the
    // 40 left is under 60, so doubleTap is followed. The roll stays below the total, so the walk
    // ends inside the list.
    for (std::size_t roll = below(total); roll >= whim->weight; ++whim) roll -= whim->weight;
    (this->*whim->follow)();

    if (director().hasEnded()) game.launch();
    pause();
    // Left to chance, so that a minimised game is also played for a few acts in the background.
    if (oneIn(2)) game.engine().enterForeground();
}

void Toddler::letGo() {
    input().cancelAllTouches();
    game.engine().enterForeground();
}

void Toddler::tap() {
    game.tap(aim());
}

void Toddler::doubleTap() {
    const std::vector<Label*> labels = Game::all<Label>();
    const Vec2 point = labels.empty() ? aim() : Game::centreOf(*oneOf(labels));
    game.tap(point);
    pass(between(0, 0.2));
    game.tap(point);
}

void Toddler::drag() {
    std::vector<Vec2> path{aim()};
    for (std::size_t legs = 1 + below(4); legs > 0; --legs)
        path.push_back(oneIn(8) ? aim() : near(path.back(), 90));
    game.drag(path);
}

// The toddler keeps no count of fingers: one may go down twice, or lift without ever having been down.

void Toddler::putFingersDown() {
    Touches batch = someFingers();
    // Kept in fingers as well as in the batch, so that a later move or lift starts from where this
    // finger went down.
    for (Touch& touch : batch) touch.location = fingers.at(static_cast<std::size_t>(touch.id)) = aim();
    input().touchesBegan(batch);
}

void Toddler::moveFingers() {
    Touches batch = someFingers();
    for (Touch& touch : batch)
        touch.location = fingers.at(static_cast<std::size_t>(touch.id)) = near(touch.location, 60);
    input().touchesMoved(batch);
}

void Toddler::liftFingers() {
    input().touchesEnded(someFingers());
}

void Toddler::cancelFingers() {
    input().touchesCancelled(someFingers());
}

void Toddler::turnWheel() {
    const Vec2 point = aim();
    // Leans downwards: negative notches lead to the bottom of a ScrollView, 30 of them by up to
    // 3300 units.
    input().wheelTurned(point, between(-30, 15));
}

void Toddler::pressBack() {
    do {
        Game::pressBack();
    } while (oneIn(4));
}

void Toddler::type() {
    Game::type(oneOf(kTyping));
}

void Toddler::resizeWindow() {
    game.windowSize = oneOf(kWindowSizes);
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), game.windowSize.width, game.windowSize.height);
    look();
}

void Toddler::minimise() {
    game.engine().enterBackground();
    game.environment.day = 1 + static_cast<int>(below(31));
}

void Toddler::closeWindow() {
    director().end();
}

void Toddler::look() {
    game.engine().draw();
    game.engine().window().present();
}

void Toddler::pause() {
    pass(oneOf(kPauses));
}

void Toddler::pass(double seconds) {
    while (seconds > 0) {
        // A pause of 0.15 s runs as 0.1 and 0.05, with the clock and the engine moved by the same
        // amount each time.
        const double frame = std::min(seconds, kSlowestFrame);
        game.environment.seconds += frame;
        game.engine().advance(frame);
        seconds -= frame;
    }
}

Vec2 Toddler::aim() {
    // Three in four aim at a picture, half of those at its very centre and half up to 20 off it on
    // each axis.
    return oneIn(4) ? anywhere() : near(somePicture(), oneIn(2) ? 0 : 20);
}

Vec2 Toddler::anywhere() {
    return {between(-30, kDesignSize.x + 30), between(-30, kDesignSize.y + 30)};
}

Vec2 Toddler::somePicture() {
    // By asset first, so that twelve swatches draw the eye no more than one button does.
    std::map<std::string, std::vector<Vec2>> spots;
    // One time in four the whole scene is searched even with a popup open, which also puts touches
    // on what lies behind it.
    for (const Sprite* sprite : picturesIn(oneIn(4) ? *director().runningScene() : foremost()))
        spots[sprite->asset()].push_back(Game::centreOf(*sprite));
    // Long enough in one place to get to the bottom of it.
    if (!oneIn(8)) spots.erase("IC_Back_icon.png");
    if (spots.empty()) return anywhere();

    // Of two pictures, the less familiar wins.
    const auto any = [&] { return std::next(spots.begin(), static_cast<int>(below(spots.size()))); };
    // Tallies of 5 and 2 give the 2, and a picture not yet aimed at starts at 0. Both draws can
    // hit the same one, so a familiar picture still gets its turn.
    const auto& [asset, places] =
        *std::ranges::min({any(), any()}, {}, [&](auto spot) { return timesAimedAt[spot->first]; });
    ++timesAimedAt[asset];
    return oneOf(places);
}

Vec2 Toddler::near(Vec2 point, double reach) {
    return point + Vec2{between(-reach, reach), between(-reach, reach)};
}

Touches Toddler::someFingers() {
    Touches batch;
    const std::size_t first = below(fingers.size());
    for (std::size_t count = 1 + below(fingers.size()); count > 0; --count) {
        // Neighbours, wrapping round at the end: with 5 fingers, a first of 3 and a count of 3
        // this gives 1, 0 and 4. The count is at most the number of fingers, so none comes twice
        // in a batch.
        const std::size_t finger = (first + count) % fingers.size();
        batch.push_back({static_cast<TouchId>(finger), fingers.at(finger)});
    }
    return batch;
}

}  // namespace vantoria::testing
