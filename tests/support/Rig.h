// The real engine on real GL and the real assets, with time stepped by hand and input by the test.
//
// All points are in design units with the origin at the bottom left, as in the game.
#pragma once

#include <Prelude.h>
#include <input/Input.h>
#include <scene/Director.h>
#include <scene/Sprite.h>

#include <ostream>

#include "support/Fakes.h"
#include "support/TempFolder.h"

namespace engine {

void PrintTo(Vec2 point, std::ostream* out);
void PrintTo(Color3B colour, std::ostream* out);
void PrintTo(Color4B colour, std::ostream* out);
void PrintTo(const Image& image, std::ostream* out);

}  // namespace engine

namespace vantoria::testing {

constexpr double kFrame = 1.0 / 60;

class Rig : Pinned {
public:
    Rig();
    ~Rig();

    /// Starts the application, after ending any that runs. The data folder stays as it is.
    void start(Application& application);

    /// Starts with no game: an empty, running scene in a 1024 x 768 frame.
    Scene& startEmpty();
    void quit() { running.reset(); }
    Engine& engine() { return *running; }

    /// Lets whole frames pass, without drawing them.
    void wait(double seconds);

    // Input. None of it lets time pass, except that a tap and each leg of a drag take one frame.
    static void press(Vec2 point, TouchId finger = 0) { input().touchesBegan({{finger, point}}); }
    static void moveTo(Vec2 point, TouchId finger = 0) { input().touchesMoved({{finger, point}}); }
    static void release(Vec2 point, TouchId finger = 0) { input().touchesEnded({{finger, point}}); }
    static void type(std::string_view text) { input().textTyped(text); }
    static void pressBack() { input().keyReleased(KeyCode::Back); }
    void tap(Vec2 point);
    void drag(const std::vector<Vec2>& path);

    /// Draws frames, without letting time pass, until one shows every picture that is due.
    void drawWhole();

    /// Draws a whole frame and reads the window, top row first.
    Image screen();
    Color3B colourAt(Vec2 point);

    /// Reads the window as the last frame left it, top row first, whatever that frame left out.
    Image lastFrame();

    /// The sprites of an asset that are visible and not at scale 0, on the screen or off it, back to front.
    static std::vector<Sprite*> sprites(const std::string& asset);

    /// Whether one of them has its centre on the screen.
    static bool shows(const std::string& asset);

    /// The centre of the frontmost of those. Throws if there is none.
    static Vec2 where(const std::string& asset);
    static Vec2 centreOf(const Node& node) { return node.toWorld().apply(node.contentSize() * 0.5); }

    /// Every node of a type in the running scene, back to front.
    template <typename T>
    static std::vector<T*> all() {
        std::vector<T*> found;
        director().runningScene()->forEach([&](Node& node) {
            if (auto* match = dynamic_cast<T*>(&node)) found.push_back(match);
        });
        return found;
    }

    // The data folder
    void writePicture(const std::string& name, const Image& image) const;

    /// Throws if the file does not decode.
    Image readPicture(const std::string& name) const;

    /// As settings.ini has it now.
    std::optional<int> stored(const std::string& key);

    // To set before `start`
    PixelSize windowSize{1024, 768};
    std::filesystem::path assets = VANTORIA_ASSETS_DIR;

    /// Called at the end of every frame of `wait`.
    std::function<void()> afterFrame;

    /// Whether `wait` lets the worker finish before each frame, so that what it was given is handed over in
    /// the next, as if it took no time. A benchmark wants it to take the time it takes.
    bool workerTakesNoTime = true;

    TempFolder data;
    FakeAudio audio;
    FakeEnvironment environment;
    FaultyDisk disk;
    HostBridge host;
    FakeReview review;
    std::vector<std::string> warnings;
    std::vector<std::string> debugLines;

private:
    std::optional<Engine> running;
};

Image flatImage(PixelSize size, Color4B colour);

/// Runs `call` in a child process, so that a call that hangs or eats memory harms neither the test nor its
/// program. False unless it returns, within far longer than a busy machine needs.
bool returnsInAChild(const std::function<void()>& call);

/// How many bytes this process has read so far, by all its threads, from files and pipes alike.
std::uint64_t bytesRead();

}  // namespace vantoria::testing
