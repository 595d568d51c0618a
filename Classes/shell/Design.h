#pragma once

#include "engine/Services.h"
#include "engine/core/Geometry.h"

// The 768 by 1024 portrait space in which every screen is laid out.
namespace pellinwick {

using namespace engine;

inline constexpr Size kDesignSize{768, 1024};

// The tall layout. Launch switches it on for every device.
inline bool isIphone5 = false;
inline int I5_Height = 0;
inline int I5_Width = 0;
inline float BtnScaleY = 1;

Size windowSize();

// From design points to window points.
float POSX();
float POSY();
Vec2 designScale();  // both
float meanScale();
Vec2 design(Vec2 point);
Vec2 design(float x, float y);

// So many times I5_Height, which is added to a position unscaled.
float tallOffset(float times = 1);

}  // namespace pellinwick
