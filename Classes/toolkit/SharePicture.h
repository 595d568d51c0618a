#pragma once

#include "Classes/shell/Design.h"
#include "engine/scene/Node.h"

namespace pellinwick {

// Saves a picture of the node as it looks now, without any banner squeeze, and hands it to the host.
// If the save fails, that is logged and the host is not called.
void sharePicture(const Node& node);

}  // namespace pellinwick
