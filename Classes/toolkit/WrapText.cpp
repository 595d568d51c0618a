/*
 * Multiplies the font size by box width over text width and drops the fraction: size 40 at width
 * 300 in a box of 200 becomes 26.
 */
#include "Classes/toolkit/WrapText.h"

namespace pellinwick {

void wrapText(Label& label, Size box) {
    if (label.size().width <= box.width) return;
    TextStyle style = label.style();
    style.size = std::trunc(box.width * style.size / label.size().width);
    style.fontFile.clear();
    label.setStyle(style);
}

}  // namespace pellinwick
