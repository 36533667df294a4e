/*
 * Moves time through the timers and the running scene, then swaps scenes once their callbacks have
 * returned, so a scene is not replaced in the middle of its own advance. Pausing holds back
 * everything but the worker's deliveries, a requested scene change included.
 */
#include "scene/Director.h"

#include "core/Worker.h"
#include "graphics/Renderer.h"

namespace engine {

void Director::replaceScene(Ref<Scene> scene, Transition transition) {
    next = std::move(scene);
    nextTransition = transition;
}

void Director::advance(double seconds) {
    worker().deliver();
    if (paused) return;

    timers.advance(seconds);
    if (running && !next) running->advance(seconds);
    transitionTime += seconds;
    if (next) changeScene();
    // With a transition of no length, the old scene goes in the same call that replaced it.
    if (transitionTime > currentTransition.seconds - kTimeTolerance) outgoing.reset();
}

void Director::changeScene() {
    outgoing = std::exchange(running, std::exchange(next, nullptr));
    currentTransition = nextTransition;
    transitionTime = 0;
}

void Director::draw(PixelSize window) {
    renderer().drawInto({.pixels = window, .extent = design}, [&] {
        renderer().clear(withAlpha(kBlack));
        if (outgoing) {
            // The old scene is kept only while time remains, so the divisor is above zero here.
            currentTransition.draw(*outgoing, *running, transitionTime / currentTransition.seconds);
        } else if (running) {
            running->visit();
        }
    });
}

}  // namespace engine
