#pragma once

#include "tests/play/GameTest.h"
#include "tools/player/WoundCareMoves.h"

namespace woundcare {

inline void PrintTo(Task task, std::ostream* out) {
    constexpr std::array kNames{"Thorns", "Ice", "Bandages", "Ointment", "Swab"};
    *out << kNames.at(static_cast<std::size_t>(task) - 1);
}

// Opens the level from launch, and leaves it with the back key live.
inline void openWoundCare(Child& child) {
    child.openLevel(Card::WoundCare);
    child.wait(0.1);
    // The menus have bursts and sounds of their own.
    std::erase_if(child.events, [](auto& event) { return event.kind == replay::Event::Kind::Effect; });
}

// The level just opened.
template <class Game>
class WoundCareOn : public Game {
protected:
    WoundCareOn() { openWoundCare(*this); }

    auto timesLogged(std::string_view start) const {
        return std::ranges::count_if(this->logLines(), [&](auto& line) { return line.starts_with(start); });
    }
    auto tasksCounted() const { return timesLogged("levelcompleteCheck"); }
    auto probesWiped() const { return timesLogged("tool4dumycount"); }

    // The close-ups' lens is a ring, clear inside.
    testing::AssertionResult isOnTop(std::string_view name) {
        return Game::isOnTop(name, {"P2_magnifyingGlass.png"});
    }

    bool respondsToTouch() {
        const auto before = timesLogged("Vec2");
        this->tap({384, 5});
        return timesLogged("Vec2") > before;
    }

    void finishAllBut(Task last) {
        for (const Task task : kTasks) {
            if (task != last) finishTask(*this, task);
        }
    }
};

class WoundCare : public WoundCareOn<GameTest> {};
class WoundCareTask : public WoundCare, public testing::WithParamInterface<Task> {};

}  // namespace woundcare
