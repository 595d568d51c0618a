#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Geometry.h"

namespace engine {

// Where a skeleton's pictures lie on its one page.
struct Atlas {
    std::string page;
    Size pageSize;
    std::map<std::string, Rect, std::less<>> regions;  // in pixels from the lower left
};

// The text is a blank line, the page's file name, `size: W,H`, `format:`, `filter:` and `repeat:`, then for
// each region its name and, indented, `rotate: false`, `xy: X, Y`, `size: W, H`, `orig: W, H`, `offset: 0, 0`
// and `index: -1`. Turned and trimmed regions are not supported. Throws FormatError.
Atlas readAtlas(std::string_view text);

}  // namespace engine
