#pragma once

#include "Classes/toolkit/Screen.h"

namespace pellinwick {

// An empty stand-in.
class Mainscreen final : public Screen, public Creatable<Mainscreen> {};

}  // namespace pellinwick
