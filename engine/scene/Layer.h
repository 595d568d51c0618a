#pragma once

#include "engine/input/Listener.h"
#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace engine {

// A node as large as the window that can take input, visible or not. It is placed by its lower-left corner
// and scales about its anchor.
class Layer : public Node {
public:
    Layer();

    Transform toParent() const override;

    // Both start switched off.
    Listener touchListener;
    Listener keyListener;

protected:
    // Returning true claims the touch: only then do its moves and its release follow.
    virtual bool onTouchBegan(const Touch& /*touch*/) { return false; }
    virtual void onTouchMoved(const Touch& /*touch*/) {}
    virtual void onTouchEnded(const Touch& /*touch*/) {}
    virtual void onKeyReleased(int /*code*/) {}

    // Whether a touch that this layer claims is kept from those beneath.
    virtual bool swallowsTouches() const { return false; }

private:
    friend class EventDispatcher;
};

}  // namespace engine
