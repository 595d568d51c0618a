#include "Classes/toolkit/TransitionRoundFade.h"

#include "Classes/toolkit/Toolkit.h"

namespace pellinwick {
namespace {

constexpr float kWideOpen = 17;  // the scale at which the hole clears the window

}  // namespace

void TransitionRoundFade::onEnter() {
    Transition::onEnter();
    incoming().setVisible(false);
    Sprite* curtain = createSprite(this, "QVTransitionRoundFade.png", windowSize().centre(), 2);
    curtain->setScale(kWideOpen);
    curtain->run(sequence(scaleTo(duration() / 2, 1), call([this] { hideOutgoingShowIncoming(); }),
                          scaleTo(duration() / 2, kWideOpen), call([this] { finish(); })));
}

}  // namespace pellinwick
