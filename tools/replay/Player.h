#pragma once

#include "tools/replay/Headless.h"

namespace replay {

// A sprite, label or skeleton on stage, as it would be seen.
struct Sight {
    enum class Kind { Image, Text, Skeleton };

    Kind kind;
    std::string name;       // the image, the text or the skeleton's file
    std::string animation;  // on a skeleton's highest track
    engine::Rect box;       // in window points
    int opacity;
    bool isShown;  // it and all its ancestors are visible
};

// The real game, launched without a window. The replay tool and the tests both play through it.
class Player : public Headless {
public:
    explicit Player(Options options);

    void background();
    void foreground();
    void banner(const std::string& size);

    std::vector<Sight> tree();  // in drawing order
};

}  // namespace replay
