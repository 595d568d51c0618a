#pragma once

#include "Classes/toolkit/Screen.h"

namespace pellinwick {

// An empty stand-in.
class Phase2 final : public Screen, public Creatable<Phase2> {};

}  // namespace pellinwick
