/*
 * Looks for leaks, level by level: nodes and textures left behind by repeated visits, and heap
 * that grows while a level idles. Counts of live objects are compared for equality, while heap
 * readings, which go up and down, are compared by their lowest values.
 */
#include <malloc.h>

#include "engine/scene/Node.h"
#include "tests/Classes/wholegame/Endurance.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

using namespace endurance;
using namespace testing;

namespace {

// The sanitizer brings its own allocator, which mallinfo2 knows nothing of. In glibc's figures,
// large blocks that are mapped separately are counted apart, hence the sum.
std::size_t heapBytes() {
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

class Growth : public GameTest, public WithParamInterface<Card> {
protected:
    // Hints and sounds come and go; what stays shows in the lowest reading.
    std::size_t leastHeapWithin(int seconds) {
        std::size_t least = SIZE_MAX;
        for (; seconds > 0; --seconds) {
            wait(1);
            engine().draw();
            // The record of events grows with time and belongs to the test; clear() alone would
            // keep its memory.
            events.clear();
            events.shrink_to_fit();
            least = std::min(least, heapBytes());
        }
        return least;
    }
};

TEST_P(Growth, LaterVisitsLeaveTheSameNodesAndTexturesAsTheFirst) {
    const auto leftByVisit = [this](int number) {
        visit(*this, GetParam(), number);
        return std::pair(engine::Node::aliveCount(), engine::Texture::bytesAlive());
    };
    // The first visit may load things that stay for good, so it sets the mark for the later ones.
    const auto first = leftByVisit(1);
    for (int number = 2; number <= (isLongRun() ? 100 : 4); ++number) {
        ASSERT_EQ(leftByVisit(number), first) << "visit " << number;
    }
}

TEST_P(Growth, IdlingInALevelDoesNotGrowTheHeap) {
    constexpr int kMinute = 60;
    openLevel(GetParam());
    wait(kMinute / 2);
    const std::size_t early = leastHeapWithin(kMinute / 2);
    // The reading is dropped, but the call draws and empties the events as the measured spans do,
    // which a plain wait would not.
    leastHeapWithin((isLongRun() ? 60 : 10) * kMinute);
    EXPECT_LE(leastHeapWithin(kMinute / 2), early);
}

INSTANTIATE_TEST_SUITE_P(, Growth, ValuesIn(kAllCards),
                         [](const auto& level) { return nameOf(level.param); });

}  // namespace
