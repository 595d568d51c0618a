#include "Classes/toolkit/Screen.h"

#include "Classes/shell/GoogleAnalytics.h"
#include "Classes/shell/HostBridge.h"
#include "Classes/toolkit/TransitionRoundFade.h"
#include "engine/core/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"

namespace pellinwick {

void Screen::announce(const std::string& screenName) {
    GoogleAnalytics::sendScreen(screenName);
    demoClass::ZUBPromotion_ShowHomeScreenPopup(false);
    demoClass::ZUBPromotion_HideMoreButton();
}

void Screen::leaveFor(SceneFactory createNext, float fadeSeconds) {
    if (isLeaving_) return;
    Touch_Disable();
    director().runningScene()->forEachInDrawingOrder([](Node& node) {
        if (auto* layer = dynamic_cast<Layer*>(&node)) {  // the new screen may switch input on under the fade
            layer->touchListener.disable();
            layer->keyListener.disable();
        }
        if (auto* screen = dynamic_cast<Screen*>(&node)) {
            screen->isLeaving_ = true;
            screen->unscheduleOneShots();  // the repeating ones keep it alive under the fade
        }
    });
    // Input comes back at the end of the fade or, without one, when the new screen says so.
    Scene* next = createNext();
    director().replaceScene(fadeSeconds == kNoFade ? next : TransitionRoundFade::create(fadeSeconds, next));
}

void Screen::Touch_Enable() {
    if (!isLeaving_) dispatcher().enable();
}

void Screen::Touch_Disable() {
    dispatcher().disable();
}

void Screen::logPoint(Vec2 point) {
    logDebug(formatted("Vec2(POSX*%.0f,POSY*%.0f)", point.x, point.y));
}

}  // namespace pellinwick
