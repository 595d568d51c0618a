/*
 * Converts design points to window points with one factor for each axis, worked out from the
 * director's window size at every call.
 */
#include "Classes/shell/Design.h"

#include "engine/scene/Director.h"

namespace pellinwick {

Size windowSize() {
    return director().windowSize();
}

float POSX() {
    const auto [width, height] = windowSize();
    // The shorter design side goes with the shorter window side: 1536 by 2048 gives 1536 / 768 =
    // 2, and 2048 by 1536 gives 2048 / 1024 = 2.
    return width / (width < height ? kDesignSize.width : kDesignSize.height);
}

float POSY() {
    const auto [width, height] = windowSize();
    return height / (width > height ? kDesignSize.width : kDesignSize.height);
}

Vec2 designScale() {
    return {POSX(), POSY()};
}

float meanScale() {
    return (POSX() + POSY()) / 2;
}

Vec2 design(Vec2 point) {
    return point * designScale();
}

Vec2 design(float x, float y) {
    return design({x, y});
}

float tallOffset(float times) {
    return times * static_cast<float>(I5_Height);
}

}  // namespace pellinwick
