// Feeds the engine with the window's events and with time.
#pragma once

#include "app/Engine.h"

namespace engine {

/// Handles every event that is waiting.
void pumpEvents(Engine& engine);

/// Runs frames at the director's pace until it ends, the window is closed, or SIGINT or SIGTERM comes.
void runMainLoop(Engine& engine);

}  // namespace engine
