#pragma once

#include <initializer_list>

#include "engine/render/GraphicsDevice.h"
#include "engine/scene/Node.h"

namespace engine {

// A picture that nodes can be drawn into, one pixel a design point. It starts transparent and is shown
// centred on its position.
class RenderTexture : public Node {
public:
    // One pass into the texture; what it draws is there as soon as the painter goes out of scope.
    class Painter {
    public:
        explicit Painter(RenderTexture& canvas);
        Painter(const Painter&) = delete;
        Painter& operator=(const Painter&) = delete;
        ~Painter();

        void clear(Color color = kTransparent);

        // Draws the node as it is now, with its own transform and its children's but not its parent's.
        // A hidden node draws nothing.
        void draw(const Node& node);

    private:
        Renderer& renderer_;
    };

    explicit RenderTexture(Size size);

    void clear(Color color = kTransparent) { Painter(*this).clear(color); }
    void paint(std::initializer_list<const Node*> nodes);
    Image toImage() const;

private:
    void draw(Renderer& renderer, const Transform& toTarget) const override;

    Ref<Texture> texture_;
};

}  // namespace engine
