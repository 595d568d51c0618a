#pragma once

#include <string>
#include <string_view>

#include "Classes/shell/Design.h"
#include "Classes/toolkit/Numbered.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/scene/Sprite.h"

namespace engine {
class Skeleton;
}

// The small functions, and the parts of the engine, that every screen builds with.
namespace pellinwick {

inline constexpr Vec2 kParked{100000, 100000};  // where a sprite out of play waits

// A sprite's opacity often doubles as its state.
namespace Opacity {
inline constexpr std::uint8_t kLive = 255;
inline constexpr std::uint8_t kUsed = 254;
inline constexpr std::uint8_t kDimmed = 150;
}  // namespace Opacity

// Adds a sprite to `parent`; on a layer it takes the design scale. The position is used as it is.
// A picture that cannot be loaded gives a sprite that shows nothing, so a screen plays on without it.
Sprite* createSprite(Node* parent, std::string_view image, Vec2 position, int z = 0);

void TapSound();

void ScaleInOutEffect(Node* node);       // an endless pulse up from the present scale
void ScaleInOutEffectOnce(Node* node);   // one squash down from the present scale, 0.4 s
void ScaleInOutEffectOnce1(Node* node);  // one pulse that ends at the design scale, 0.4 s

void pressButton(Node* button);  // the tap sound and one squash

float GetAnimationDuration(const Skeleton* skeleton, std::string_view animation);

// `format` has one integer conversion, as in "Level%d.png".
std::string getFormatedString(const char* format, int number);

}  // namespace pellinwick
