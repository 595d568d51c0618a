#pragma once

#include "Classes/toolkit/Screen.h"

namespace pellinwick {

// An empty stand-in.
class XrayView final : public Screen, public Creatable<XrayView> {};

}  // namespace pellinwick
