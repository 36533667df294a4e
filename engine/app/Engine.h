// Puts the parts of the engine together around one application.
//
// One engine exists at a time. While it does, director(), input(), audio(), settings() and their like
// reach its parts.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/Audio.h"
#include "platform/Environment.h"
#include "platform/Host.h"
#include "platform/Window.h"
#include "storage/Files.h"

namespace engine {

class Application {
public:
    virtual ~Application() = default;

    /// Asked before the window is made.
    virtual SurfaceAttributes surfaceAttributes() const = 0;

    /// Called once, before the first frame.
    virtual void onLaunch() = 0;
    virtual void onBackground() = 0;
    virtual void onForeground() = 0;
};

/// Everything through which the engine reaches the outside. All of it outlives the engine.
struct Platform {
    Window& window;
    Audio& audio;
    Environment& environment;
    Disk& disk;
    HostBridge& host;
    ReviewService& review;
    std::filesystem::path assetFolder;
    std::filesystem::path writableFolder;
};

class Engine : Pinned {
public:
    /// Launches the application.
    Engine(Application& application, const Platform& platform);

    /// Tells the running scene, and finishes any pending save.
    ~Engine();

    Window& window() const;

    void advance(double seconds);
    void draw();

    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return inBackground; }

    struct Parts;

private:
    Application& app;
    std::unique_ptr<Parts> parts;
    bool inBackground = false;
};

}  // namespace engine
