#pragma once

#include "Classes/toolkit/Screen.h"

namespace pellinwick {

// An empty stand-in.
class Phase1 final : public Screen, public Creatable<Phase1> {};

}  // namespace pellinwick
