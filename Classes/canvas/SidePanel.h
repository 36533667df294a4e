// A squeezed layer that slides in from one side of a canvas and away again.
#pragma once

#include <scene/Layer.h>

#include "Prelude.h"

namespace vantoria {

enum class Side { Left, Right };

/// Panels are laid out this much lower than they are shown.
constexpr double kPanelLift = 40;

class SidePanel : public Layer {
public:
    /// Starts out of sight.
    explicit SidePanel(Side edge);

    void jumpHome() { setPosition({homeX(), kPanelLift}); }
    void slideHome(double wait = 0);

    /// `extra` takes it farther out than usual.
    void slideAway(double wait = 0, double extra = 0);

private:
    double homeX() const;
    double outwards() const { return side == Side::Left ? -1 : 1; }

    Side side;
};

}  // namespace vantoria
