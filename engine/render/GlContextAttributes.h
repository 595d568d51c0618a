/*
 * Plain bit depths, by default eight per colour and otherwise none.
 */
#pragma once

namespace engine {

struct GlContextAttributes {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 0;
    int depthBits = 0;
    int stencilBits = 0;
};

}  // namespace engine
