#pragma once

#include "Classes/toolkit/Screen.h"

namespace pellinwick {

// The first scene of every run: one picture, for a moment.
class SplashActivity final : public Screen, public Creatable<SplashActivity> {
public:
    SplashActivity();

private:
    void Navigate();
};

}  // namespace pellinwick
