#include "canvas/SidePanel.h"

#include "Globals.h"
#include "ui/Layout.h"
#include "ui/Motion.h"

namespace vantoria {

SidePanel::SidePanel(Side edge) : side(edge) {
    setScale({globals.Btn_Scale_X, 1});
    setPosition({outwards() * kOffstage, kPanelLift});
}

double SidePanel::homeX() const {
    // The squeeze pulls the panel towards the centre; this puts it back at its edge.
    return side == Side::Left ? -edgeShift(2.6) : edgeShift(2.2);
}

void SidePanel::slideHome(double wait) {
    glideTo(*this, homeX(), wait);
}

void SidePanel::slideAway(double wait, double extra) {
    glideBy(*this, outwards() * (kOffstage + extra), wait);
}

}  // namespace vantoria
