#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Node;

// The timers of one node, keyed by member function.
class Timers {
public:
    using Callback = void (Node::*)();

    // A timer that has come due. It fires unless it is cancelled before its turn.
    struct Due {
        Node* node;
        Callback callback;
        std::uint64_t serial;  // grows with each arming, across all nodes
    };

    // Arming a pending one-shot keeps its due time; arming a repeating one changes only its interval.
    void arm(Callback callback, float seconds, bool repeats);
    void cancel(Callback callback);
    void cancelOneShots();
    void cancelAll() { timers_.clear(); }

    void advance(Node& node, double seconds, std::vector<Due>& due);
    void fire(const Due& due);

private:
    struct Timer {
        Callback callback;
        std::uint64_t serial;
        float interval;
        bool repeats;
        double elapsed;
    };

    std::vector<Timer> timers_;
};

}  // namespace engine
