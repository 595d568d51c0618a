#pragma once

#include "Classes/toolkit/Screen.h"

namespace pellinwick {

// An empty stand-in.
class LevelScreen final : public Screen, public Creatable<LevelScreen> {};

}  // namespace pellinwick
