#pragma once

#include "Classes/toolkit/Screen.h"

namespace pellinwick {

// An empty stand-in.
class Design_Portrait final : public Screen, public Creatable<Design_Portrait> {};

}  // namespace pellinwick
