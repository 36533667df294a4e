#include "app/Engine.h"

#include <malloc.h>

#include <cassert>

#include "core/Worker.h"
#include "graphics/FontLibrary.h"
#include "graphics/Renderer.h"
#include "graphics/TextureCache.h"
#include "input/Input.h"
#include "scene/Director.h"
#include "storage/Settings.h"

namespace engine {
namespace {

Engine::Parts* live = nullptr;

/// Makes the parts reachable from before the first is built until after the last is gone.
struct Registration : Pinned {
    explicit Registration(Engine::Parts* parts) {
        assert(!live && "one engine at a time");
        live = parts;
    }
    ~Registration() { live = nullptr; }
};

/// Left alone, glibc learns to keep blocks the size of a picture on its heap, where the holes they leave
/// add up to tens of megabytes. With the threshold pinned, each goes back to the system when it is freed.
void keepPicturesOffTheHeap() {
#ifdef M_MMAP_THRESHOLD
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

}  // namespace

struct Engine::Parts {
    explicit Parts(Platform outside) : platform(std::move(outside)) {}

    Registration registration{this};
    Platform platform;
    Files files{platform.assetFolder, platform.writableFolder, platform.disk};
    Settings settings{files};
    Worker worker;  // after what its work uses
    Renderer renderer;
    TextureCache textures;
    FontLibrary fonts;
    Input input;
    Director director;  // last, so that the scenes go first
};

// clang-format off
Audio& audio() { return live->platform.audio; }
Environment& environment() { return live->platform.environment; }
HostBridge& hostBridge() { return live->platform.host; }
ReviewService& reviewService() { return live->platform.review; }
Files& files() { return live->files; }
Settings& settings() { return live->settings; }
Renderer& renderer() { return live->renderer; }
TextureCache& textures() { return live->textures; }
FontLibrary& fonts() { return live->fonts; }
Input& input() { return live->input; }
Director& director() { return live->director; }
Worker& worker() { return live->worker; }
// clang-format on

Engine::Engine(Application& application, const Platform& platform)
    : app(application), parts(std::make_unique<Parts>(platform)) {
    keepPicturesOffTheHeap();
    parts->files.removeUnfinished();
    app.onLaunch();
}

Engine::~Engine() {
    if (Scene* scene = parts->director.runningScene())
        scene->forEach([](Node& node) { node.onProgramEnd(); });
    parts->worker.finish();
}

Window& Engine::window() const {
    return parts->platform.window;
}

void Engine::advance(double seconds) {
    parts->director.advance(seconds);
}

void Engine::draw() {
    parts->textures.startFrame();
    parts->director.draw(window().drawableSize());
}

void Engine::enterBackground() {
    if (std::exchange(inBackground, true)) return;
    parts->input.cancelAllTouches();
    parts->worker.finish();
    app.onBackground();
}

void Engine::enterForeground() {
    if (std::exchange(inBackground, false)) app.onForeground();
}

}  // namespace engine
