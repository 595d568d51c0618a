#pragma once

#include "engine/scene/Layer.h"

namespace engine {

// The root of what is on screen.
class Scene : public Layer {};

}  // namespace engine
