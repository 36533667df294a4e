// The first second of every launch. It takes no input.
#pragma once

#include "ui/Screen.h"

namespace vantoria {

class SplashScreen final : public Layer, public Creatable<SplashScreen> {
public:
    SplashScreen();
    void init();

private:
    void RedirectHome();
};

}  // namespace vantoria
