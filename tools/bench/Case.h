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

    // Anything else worth knowing, measured last.
    virtual std::string remarks() { return {}; }
};

struct Case {
    std::string name;
    std::function<std::unique_ptr<Contest>()> setUp;
};

Case spritesCase();
Case strokeCase();

// The median time of `work`, with all that it asked of GL, in milliseconds.
double millisecondsOf(const std::function<void()>& work);

}  // namespace bench
