// Starts the game and follows it into the background and back.
#pragma once

#include <app/Engine.h>

#include "Prelude.h"

namespace vantoria {

class LaunchHandler final : public Application {
public:
    SurfaceAttributes surfaceAttributes() const override;
    void onLaunch() override;
    void onBackground() override;
    void onForeground() override;
};

}  // namespace vantoria
