#pragma once

#include "Classes/shell/Design.h"
#include "engine/scene/Label.h"

namespace pellinwick {

// Shrinks the font in one step so that the text fits the box's width. A label that had a font file is drawn
// with the system font afterwards.
void wrapText(Label& label, Size box);

}  // namespace pellinwick
