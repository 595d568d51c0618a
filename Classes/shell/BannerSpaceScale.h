#pragma once

#include <string>

// The vertical squeeze of the running scene that leaves room for the host's banner.
namespace pellinwick {

inline constexpr float kWholeScreen = 100;

inline float ScalePixels = kWholeScreen;  // the percentage of the height that is kept for the scene

// Starts a run unsqueezed, and from then on gives every new scene the stored factor.
void setUpBannerSpace();

// The host announces a banner: `size` starts with one less than the percentage kept.
void ScaleMyView(const std::string& size);

}  // namespace pellinwick
