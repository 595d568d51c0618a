#pragma once

#include "Classes/studio/Brush.h"

namespace pellinwick {

// A tool as its button and the bottom bar show it: a body, and parts that take the chosen colour.
class ToolPicture {
public:
    static std::string_view bodyImage(Tool tool);

    ToolPicture() = default;
    ToolPicture(Tool tool, Sprite* toolBody);  // adds the parts to the body

    void tint(const Brush& brush);

    Sprite* body = nullptr;

private:
    Sprite* primaryPart = nullptr;
    Sprite* secondPart = nullptr;
};

}  // namespace pellinwick
