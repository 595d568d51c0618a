/*
 * Shows one centred picture for 0.2 seconds with the host's more button hidden, then moves to the
 * home screen without a fade.
 */
#include "Classes/menus/SplashActivity.h"

#include "Classes/menus/Mainscreen.h"
#include "Classes/shell/HostBridge.h"

namespace pellinwick {

SplashActivity::SplashActivity() {
    demoClass::ZUBPromotion_HideMoreButton();
    createSprite(this, "Default.png", windowSize().centre());
    scheduleOnce(&SplashActivity::Navigate, 0.2f);
}

void SplashActivity::Navigate() {
    leaveFor(Mainscreen::createScene, kNoFade);
}

}  // namespace pellinwick
