/*
 * Drives the real engine inside a test, with runs sharing one window for as long as its size stays
 * the same. Starting ends the earlier run, diverts the log into lists and builds an engine over
 * the fakes and the data folder. Waiting moves the fake clock, the worker and the engine on
 * together, frame by frame. Looking for sprites only walks the scene, while asking for the screen
 * or a colour first draws until no picture is missing.
 */
#include "support/Rig.h"

#include <SDL.h>
#include <core/Worker.h>
#include <fcntl.h>
#include <graphics/TextureCache.h>
#include <poll.h>
#include <storage/Settings.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <fstream>
#include <limits>

namespace engine {

// GoogleTest finds these printers through the namespace of their argument, so they have to stay in
// the one that holds the types.
void PrintTo(Vec2 point, std::ostream* out) {
    *out << format("(%g, %g)", point.x, point.y);
}

void PrintTo(Color3B colour, std::ostream* out) {
    *out << format("rgb(%d, %d, %d)", colour.r, colour.g, colour.b);
}

void PrintTo(Color4B colour, std::ostream* out) {
    *out << format("rgba(%d, %d, %d, %d)", colour.r, colour.g, colour.b, colour.a);
}

void PrintTo(const Image& image, std::ostream* out) {
    // The hash stands in for the pixels, so that a failed comparison of two pictures of one size
    // still shows a difference.
    const std::string_view bytes(reinterpret_cast<const char*>(image.bytes.data()), image.bytes.size());
    *out << format("%d x %d image #%zx", image.size.width, image.size.height,
                   std::hash<std::string_view>{}(bytes));
}

}  // namespace engine

namespace vantoria::testing {
namespace {

constexpr Vec2 kFrameSize{1024, 768};
constexpr int kChildPatienceMs = 5000;

struct EmptyApplication final : Application {
    SurfaceAttributes surfaceAttributes() const override { return {8, 8, 8, 8, 24, 8}; }
    void onBackground() override { director().pause(); }
    void onForeground() override { director().resume(); }

    void onLaunch() override {
        director().setDesignSize(kFrameSize);
        director().replaceScene(std::make_shared<Scene>());
    }
};

/// The GL driver is slow to load and leaks when it is unloaded, so one window or another is always open.
Window& sharedWindow(PixelSize size, const SurfaceAttributes& surface) {
    static Window* window = nullptr;
    if (!window || window->drawableSize() != size) {
        // SDL reads both variables as it starts up, so they are set before the window is made. The
        // second leaves Ctrl+C to end the program instead of becoming an SDL event.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1);
        // The new window is complete before the old one is deleted, so a change of size never
        // leaves the program without one. On the first call the old pointer is null, and deleting
        // it does nothing.
        delete std::exchange(window, new Window({"Test", size}, surface));
    }
    // Pumping first brings in what is still pending, so that the flush drops it too and no event
    // of an earlier run reaches the next.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    return *window;
}

bool isOnScreen(const Sprite* sprite) {
    return Rect{{}, kFrameSize}.contains(Rig::centreOf(*sprite));
}

}  // namespace

Rig::Rig() = default;

Rig::~Rig() {
    // The engine ends while the sink still works; then the sink goes, because it holds a pointer
    // to this object.
    quit();
    setLogSink({});
}

void Rig::start(Application& application) {
    // The old engine uses the shared window, which a change of size deletes below, so it has to
    // end first.
    quit();
    setLogSink([this](LogLevel level, const std::string& line) {
        (level == LogLevel::Debug ? debugLines : warnings).push_back(line);
    });
    Window& window = sharedWindow(windowSize, application.surfaceAttributes());
    running.emplace(application,
                    Platform{window, audio, environment, disk, host, review, assets, data.path()});
    running->advance(0);
}

Scene& Rig::startEmpty() {
    // Static, because the engine goes on running after this call returns.
    static EmptyApplication nothing;
    start(nothing);
    return *director().runningScene();
}

void Rig::wait(double seconds) {
    // Rounded, since a quotient may fall just short of a whole number: 1.2 s is 72 frames, 0.01 s
    // is 1 and 0.005 s is none.
    for (auto frames = std::lround(seconds / kFrame); frames > 0; --frames) {
        environment.seconds += kFrame;
        // Finishes what input or the test handed over since the last frame, so that this frame can
        // pick it up.
        if (workerTakesNoTime) worker().wait();
        running->advance(kFrame);
        // What the frame gave the worker is done, too, before anybody looks.
        if (workerTakesNoTime) worker().wait();
        if (afterFrame) afterFrame();
    }
}

void Rig::tap(Vec2 point) {
    // Nothing advances after the release, so its effects need a further `wait`.
    press(point);
    wait(kFrame);
    release(point);
}

void Rig::drag(const std::vector<Vec2>& path) {
    // The path needs at least one point. Three points take two frames.
    press(path.front());
    for (const Vec2 point : std::span(path).subspan(1)) {
        moveTo(point);
        wait(kFrame);
    }
    release(path.back());
}

void Rig::drawWhole() {
    running->draw();
    while (!textures().drewEverything()) {
        worker().wait();
        running->draw();
    }
}

Image Rig::screen() {
    drawWhole();
    return lastFrame();
}

Image Rig::lastFrame() {
    Image image;
    renderer().drawInto({.pixels = running->window().drawableSize(), .extent = kFrameSize},
                        [&] { image = renderer().readPixels(); });

    const std::ptrdiff_t stride = std::ptrdiff_t{image.size.width} * 4;
    const auto row = [&](int y) { return image.bytes.begin() + y * stride; };
    // GL reads the bottom row first, so rows trade places from the outside in: of 768, row 0 with
    // row 767. With an odd height the middle row stays.
    for (int y = 0; y < image.size.height / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(image.size.height - 1 - y));
    return image;
}

Color3B Rig::colourAt(Vec2 point) {
    const Image image = screen();
    // The point must lie below the right and top edges. In a 2048 x 1536 window (512, 100) becomes
    // x 1024, y 200, which is row 1335 from the top.
    const int x = static_cast<int>(point.x * image.size.width / kFrameSize.x);
    const int y = static_cast<int>(point.y * image.size.height / kFrameSize.y);
    return image.at(x, image.size.height - 1 - y).rgb();
}

std::vector<Sprite*> Rig::sprites(const std::string& asset) {
    std::vector<Sprite*> found = all<Sprite>();
    // Erasing keeps the order, which lets `where` search from the end for the frontmost.
    std::erase_if(found, [&](const Sprite* sprite) {
        return sprite->asset() != asset || !sprite->isShown() || !sprite->toLocal({});
    });
    return found;
}

bool Rig::shows(const std::string& asset) {
    return std::ranges::any_of(sprites(asset), isOnScreen);
}

Vec2 Rig::where(const std::string& asset) {
    const std::vector<Sprite*> found = sprites(asset);
    const auto front = std::find_if(found.rbegin(), found.rend(), isOnScreen);
    if (front == found.rend()) throw std::runtime_error(asset + " is not on the screen");
    return centreOf(**front);
}

void Rig::writePicture(const std::string& name, const Image& image) const {
    const std::vector<std::byte> png = encodePng(image).value();
    data.write(name, {reinterpret_cast<const char*>(png.data()), png.size()});
}

Image Rig::readPicture(const std::string& name) const {
    auto image = readPng(data.path() / name);
    if (!image) throw std::runtime_error(name + " is no picture");
    return std::move(*image);
}

std::optional<int> Rig::stored(const std::string& key) {
    // Read afresh from the folder on each call, and not asked of the running game.
    const Files folder(assets, data.path(), disk);
    return Settings(folder).find(key, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

Image flatImage(PixelSize size, Color4B colour) {
    Image image = Image::blank(size);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) image.set(x, y, colour);
    }
    return image;
}

bool returnsInAChild(const std::function<void()>& call) {
    std::array<int, 2> ends{};
    if (::pipe2(ends.data(), O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    const pid_t child = ::fork();
    if (child == 0) {
        call();
        ::_exit(0);
    }
    ::close(ends[1]);

    // The child's end of the pipe closes when it exits, however it does.
    pollfd end{.fd = ends[0], .events = POLLIN, .revents = 0};
    const bool ended = child > 0 && ::poll(&end, 1, kChildPatienceMs) == 1;
    ::close(ends[0]);
    // This has to come before the kill: a process id of -1 would signal every process that this
    // one may signal.
    if (child < 0) return false;
    // Once killed, the child cannot keep `waitpid` from returning.
    if (!ended) ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A crash also closes the pipe, so only a normal exit with code 0 counts as a return.
    return ended && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::uint64_t bytesRead() {
    std::ifstream counts("/proc/self/io");
    for (std::string name; counts >> name;) {
        std::uint64_t count = 0;
        counts >> count;
        if (name == "rchar:") return count;
    }
    throw std::runtime_error("no count of bytes read");
}

}  // namespace vantoria::testing
