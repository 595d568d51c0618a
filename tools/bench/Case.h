#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bench {

// One frame of our code beside one frame of a bare GL loop.
class Contest {
public:
    virtual ~Contest() = default;

    virtual void ours() = 0;
    virtual void bare() = 0;

    // Throws if what has just been timed was not what was meant.
    virtual void check() {}

    // Anything else worth knowing, measured last.
    virtual std::string remarks() { return {}; }
};

struct Case {
    std::string name;
    std::function<std::unique_ptr<Contest>()> setUp;
};

Case spritesCase();
Case strokeCase();
std::vector<Case> screenCases();

// Plays the whole game once, and prints how long it took to start and the longest frame of each stretch.
void reportStalls();

// The median time of `work`, with all that it asked of GL, in milliseconds.
double millisecondsOf(const std::function<void()>& work);

}  // namespace bench
