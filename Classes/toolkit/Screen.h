#pragma once

#include "Classes/toolkit/Creatable.h"
#include "Classes/toolkit/Toolkit.h"

namespace pellinwick {

// What the menus, the levels, the studio and the language popup have in common.
//
// A screen leaves once: after it has asked for a scene change, neither it nor any other screen of its scene
// asks for another, hears input, fires a pending one-shot timer or switches input back on.
class Screen : public Layer {
protected:
    using SceneFactory = Scene* (*)();

    static constexpr float kNoFade = 0;

    // Reports the screen to analytics and puts the host's promotion away.
    static void announce(const std::string& screenName);

    void leaveFor(SceneFactory createNext, float fadeSeconds);
    bool isLeaving() const { return isLeaving_; }

    // These two switch all input of the application, keys included.
    void Touch_Enable();
    void Touch_Disable();

    void trackTouch(const Touch& touch) { touchPoint = fromWindow(touch.location); }
    void logTouchPoint() const { logPoint(touchPoint); }
    static void logPoint(Vec2 point);

    Vec2 touchPoint;  // of the last touch event, in this layer's space

private:
    bool isLeaving_ = false;
};

}  // namespace pellinwick
