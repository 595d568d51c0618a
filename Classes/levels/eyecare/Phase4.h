#pragma once

#include "Classes/toolkit/Screen.h"

namespace pellinwick {

// An empty stand-in.
class Phase4 final : public Screen, public Creatable<Phase4> {};

}  // namespace pellinwick
