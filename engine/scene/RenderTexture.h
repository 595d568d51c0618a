#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/render/GraphicsDevice.h"
#include "engine/scene/Node.h"

namespace engine {

// A picture that nodes can be drawn into, one pixel a design point. It starts transparent and is shown
// centred on its position.
class RenderTexture : public Node {
public:
    // A node as it was when it was drawn into the texture. The node may have gone since.
    struct Drawn {
        const Node* node;
        Transform toCopy;  // from its own space into the texture's pixels
        Rect bounds;       // in its own space
        Color tint;
        std::string image;  // of a sprite
        bool isFlippedX = false;
        bool erases = false;  // it cut its shape out of what was there
    };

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
        void account(const Node& node, const Transform& parentToCopy);

        RenderTexture& canvas_;
        Renderer& renderer_;
        std::vector<Drawn> drawn_;
        bool isCleared_ = false;
    };

    explicit RenderTexture(Size size);

    void clear(Color color = kTransparent) { Painter(*this).clear(color); }
    void paint(std::initializer_list<const Node*> nodes);
    Image toImage() const;

    // Read-only, for telling what the copy shows: its pixels, and what was drawn into it since it was last
    // cleared or painted over whole, in drawing order, with copies drawn into it opened up.
    // Kept only once asked for: the account costs a walk of each pass, and grows with every stroke of a brush
    // until the copy is cleared.
    const Texture& texture() const { return *texture_; }
    const std::vector<Drawn>& drawn() const { return drawn_; }
    static void keepAccounts(bool isKept) { isAccounting_ = isKept; }

private:
    void draw(Renderer& renderer, const Transform& toTarget) const override;

    Ref<Texture> texture_;
    std::vector<Drawn> drawn_;
    static inline bool isAccounting_ = false;
};

}  // namespace engine
