#pragma once

#include "Classes/studio/Design_Portrait.h"
#include "tests/play/GameTest.h"
#include "tools/player/StudioMoves.h"

// A studio that has just been laid over a level which holds still: one flat colour.
class StudioTest : public GameTest {
protected:
    static constexpr engine::Color kLevel{90, 140, 110};

    // One pixel a point.
    explicit StudioTest(bool withGl = false, std::string language = "en")
        : GameTest({.language = std::move(language), .height = 1024, .draw = withGl}) {
        layStudio();
    }

    // A new one, in place of what runs.
    void layStudio() {
        using namespace engine;
        auto* scene = make<Scene>();
        auto* level = scene->addChild(make<Layer>());
        auto* backdrop = level->addChild(make<RenderTexture>(kDesignSize));
        backdrop->setPosition(kDesignSize.centre());
        backdrop->clear(kLevel);
        level->addChild(pellinwick::Design_Portrait::create(), 100);
        director().replaceScene(scene);
        builtAt = time();
        frame();
        events.clear();
    }

    double builtAt = 0;  // the studio's timers count from here
};
