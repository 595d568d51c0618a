#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/storage/Image.h"

namespace engine {

class ResourceFolder;

struct TextStyle {
    std::string fontFile = {};  // a resource, or empty for the system font
    std::string family = {};    // the system font; a name that ends in ".ttf" is taken for a resource
    float size = 12;            // pixels
    float wrapWidth = 0;        // pixels; longer lines break between words and are centred. 0 never breaks
};

// Shapes and draws text in any script, borrowing from other fonts the letters that the chosen one lacks.
class TextRasterizer {
public:
    // Costs nothing until the first text is drawn.
    explicit TextRasterizer(ResourceFolder& resources);
    ~TextRasterizer();

    // Steers the choice of borrowed fonts.
    void setLanguage(std::string_view code) { language_ = code; }

    // White letters in an image as large as the text's lines; 0 by 0 if there is nothing to draw.
    Image render(std::string_view utf8, const TextStyle& style);

private:
    class Fonts;

    ResourceFolder& resources_;
    std::string language_ = "en";
    std::unique_ptr<Fonts> fonts_;
};

}  // namespace engine
