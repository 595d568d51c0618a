#pragma once

#include "Classes/shell/Design.h"
#include "engine/scene/Scene.h"

namespace pellinwick {

// The factories of a layer, whose constructor is its set-up. Both results are autoreleased.
template <class Self>
class Creatable {
public:
    static Self* create() { return make<Self>(); }

    static Scene* createScene() {
        auto* scene = make<Scene>();
        scene->addChild(create());
        return scene;
    }
};

}  // namespace pellinwick
