// Runs one scene at a time: lets time pass in it, draws it and changes to the next.
#pragma once

#include <functional>
#include <vector>

#include "scene/Layer.h"
#include "scene/Transition.h"

namespace engine {

class Director : Pinned {
public:
    /// The frame that everything is laid out in. It is stretched over the window on both axes.
    Vec2 designSize() const { return design; }
    void setDesignSize(Vec2 size) { design = size; }

    double frameInterval() const { return interval; }
    void setFrameInterval(double seconds) { interval = seconds; }

    /// Takes effect between frames. The new scene runs from the transition's first frame; the old one
    /// stands still.
    void replaceScene(Ref<Scene> scene, Transition transition = {});

    Scene* runningScene() const { return running.get(); }

    /// The running scene, or null while it is coming or going.
    Scene* interactiveScene() const { return next || outgoing ? nullptr : running.get(); }

    void pause() { paused = true; }
    void resume() { paused = false; }

    /// Asks the main loop to stop.
    void end() { ended = true; }
    bool hasEnded() const { return ended; }

    /// Timers for what is not a node.
    Scheduler& scheduler() { return timers; }

    void advance(double seconds);
    void draw(PixelSize window);

private:
    void changeScene();

    Vec2 design;
    double interval = 0;
    bool paused = false;
    bool ended = false;
    Scheduler timers;

    Ref<Scene> outgoing;
    Ref<Scene> running;
    Ref<Scene> next;
    Transition currentTransition;
    Transition nextTransition;
    double transitionTime = 0;
};

Director& director();

}  // namespace engine
