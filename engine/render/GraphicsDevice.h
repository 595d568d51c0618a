#pragma once

#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Texture.h"
#include "engine/storage/Image.h"

namespace engine {

enum class Blend {
    Normal,
    EraseByColor,  // keeps what is there, times one minus the source colour
    EraseByAlpha,  // keeps what is there, times one minus the source alpha
    Replace,
};

struct Vertex {
    Vec2 position;  // in the target's points, from the lower left
    Vec2 texel;     // 0 to 1, from the upper left
    Color tint;     // premultiplied
};

// Consecutive quads that go out as one draw.
struct Batch {
    Ref<const Texture> texture;
    Blend blend;
    int quads;
};

// Everything that is drawn into one target in one go.
struct Pass {
    Ref<Texture> target;  // none: the window
    Size size;            // in points
    std::optional<Color> clear;
    std::vector<Vertex> vertices;  // four a quad: two opposite edges, run the same way
    std::vector<Batch> batches;
};

class GraphicsDevice {
public:
    virtual ~GraphicsDevice() = default;

    Ref<Texture> textureOf(Image image) {
        Ref<Texture> texture = createTexture(image.width, image.height);
        texture->setPixels([pixels = std::move(image)]() mutable { return std::move(pixels); });
        return texture;
    }

    virtual bool showsPixels() const = 0;
    virtual Ref<Texture> createTexture(int width, int height) = 0;
    virtual Ref<Texture> createTarget(int width, int height) = 0;
    virtual void draw(const Pass& pass) = 0;
    virtual Image read(const Texture& target) = 0;
};

}  // namespace engine
