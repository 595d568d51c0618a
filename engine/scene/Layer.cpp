/*
 * Gives a layer the window's size and shifts its transform by the anchor's offset, so its position
 * means the lower-left corner.
 */
#include "engine/scene/Layer.h"

#include "engine/Services.h"
#include "engine/scene/Director.h"

namespace engine {

Layer::Layer() {
    setSize(director().windowSize());
}

Transform Layer::toParent() const {
    Transform transform = Node::toParent();
    transform.origin += anchor() * size().corner();
    return transform;
}

}  // namespace engine
