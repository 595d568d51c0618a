/*
 * Builds the tours, each a named list of starts whose functions drive scripted moves up to one
 * moment in the game. Building only stores the functions; the moves, and the draws from the
 * toddler's dice, happen when a start is reached. Shared helpers add the starts that levels have
 * in common, and each part of the game adds its own. Starts inside a level or the studio open the
 * level themselves, so they can follow one another in any order.
 */
#include "tests/toddler/Starts.h"

#include "tools/player/CheckupMoves.h"
#include "tools/player/EyeCareMoves.h"
#include "tools/player/Levels.h"
#include "tools/player/StudioMoves.h"
#include "tools/player/WoundCareMoves.h"
#include "tools/player/XrayMoves.h"

namespace {

using Starts = std::vector<Start>;
using Moves = std::function<void(Toddler&)>;

void goHome(Child& child) {
    child.tap("next.png");  // it points back here
    child.waitToSee("MainScreen_bg.png");
}

Starts inMenus() {
    Starts starts;
    const auto add = [&](const char* name, const Moves& moves) { starts.push_back({name, moves}); };
    // This must stay first: only the first start of a tour begins at launch. Each burst ends at
    // the level select, which the later starts here count on.
    add("Splash", [](Toddler&) {});
    add("Home", [](Toddler& child) {
        goHome(child);
        child.wait(child.below(5));
    });
    add("HomeLanguages", [](Toddler& child) {
        goHome(child);
        child.wait(3);
        child.tap("MainScreen_multi.png");
        child.look("PopUp_Box.png");
    });
    add("LevelSelect", [](Toddler&) {});
    add("LevelSelectLanguages", [](Toddler& child) {
        child.tap("multi.png");
        child.look("PopUp_Box.png");
    });
    add("FadeIntoLevel", [](Toddler& child) {
        child.tap(engine::formatted("Level%d.png", 1 + child.below(4)));
        // Returns as soon as the fade is seen, so the burst begins during the change of screens.
        child.waitToSee(kFade);
    });
    add("FadeOutOfLevel", [](Toddler& child) {
        child.openLevel(child.oneOf(kAllCards));
        child.tap("menu.png");
        child.waitToSee(kFade);
    });
    return starts;
}

void addIn(Starts& starts, Card card, const std::string& name, const Moves& moves) {
    // Captures by copy, since the start is called long after this function has returned and its
    // arguments are gone.
    starts.push_back({name, [=](Toddler& child) {
                          child.openLevel(card);
                          moves(child);
                      }});
}

// Every level has a room, a moment in the middle of things, and a finale.
void addLevel(Starts& starts, Card card, int touchesToFinish) {
    addIn(starts, card, "Room", [](Toddler&) {});
    // The number is the most touches the scripted player may make before the toddler takes over:
    // with 80, the draw is from 1 to 80. If the level is finished sooner, she starts from there.
    addIn(starts, card, "Midway",
          [=](Toddler& child) { child.snatchDuring(touchesToFinish, [&] { finishLevel(child, card); }); });
    addIn(starts, card, "Finished", [=](Toddler& child) { finishLevel(child, card); });
}

// Three of them have tasks, each in a close-up, and a checklist. `playLast` ends with the task's last touch.
template <class Task, std::size_t Count>
void addTasks(Starts& starts, Card card, const std::array<Task, Count>& tasks,
              const std::array<const char*, Count>& names, void (*open)(Child&, Task), const auto& playLast,
              void (*finish)(Child&, Task)) {
    for (std::size_t index = 0; index < Count; ++index)
        addIn(starts, card, names[index], [=](Toddler& child) { open(child, tasks[index]); });
    addIn(starts, card, "Checklist", [](Toddler& child) {
        child.tap("Checklist_Thumb.png");
        child.waitToSee("CHECKLIST.png");
    });
    addIn(starts, card, "Finale", [=](Toddler& child) {
        // The last task is drawn anew on each visit. The others are finished in order first, so
        // playLast completes the set and leaves the finale to the burst.
        const Task last = child.oneOf(tasks);
        for (const Task task : tasks) {
            if (task != last) finish(child, task);
        }
        playLast(child, last);
    });
}

Starts inCheckup() {
    using namespace checkup;
    Starts starts;
    addLevel(starts, Card::Checkup, 80);
    const auto playLast = [](Child& child, Tool tool) {
        openCloseUp(child, tool);
        treat(child, tool);
    };
    addTasks(starts, Card::Checkup, kAllTools, {"Thermometer", "Injection", "Pressure", "Saline"},
             openCloseUp, playLast, doTask);
    addIn(starts, Card::Checkup, "Needle", [](Toddler& child) {
        const Tool tool = child.oneOf(std::array{Tool::Injection, Tool::Saline});
        openCloseUp(child, tool);
        rubWithSwab(child, tool);
        // The swab is done in full; the game is then snatched after one to four touches of the
        // treatment, if that lasts so long.
        child.snatchDuring(4, [&] { treat(child, tool); });
    });
    return starts;
}

Starts inWoundCare() {
    using namespace woundcare;
    Starts starts;
    addLevel(starts, Card::WoundCare, 170);
    // Treats wounds one by one until a single one is left, then opens and treats that, so the
    // burst follows directly on the treatment that ends the task.
    const auto playLast = [](Child& child, Task task) {
        while (woundsLeft(child, task).size() > 1) treatWound(child, task);
        openWound(child, task);
        treatOpenWound(child, task);
    };
    addTasks(starts, Card::WoundCare, kTasks, {"Thorns", "Ice", "Bandages", "Ointment", "Swab"}, openWound,
             playLast, finishTask);
    addIn(starts, Card::WoundCare, "Plasters", [](Toddler& child) {
        openWound(child, Task::Swab);
        while (!scribble(child, Task::Swab)) child.wait(0.15);
        child.waitToSee("P2_BandadePop1.png");
    });
    return starts;
}

Starts inEyeCare() {
    using namespace eyecare;
    Starts starts;
    addLevel(starts, Card::EyeCare, 40);
    addTasks(starts, Card::EyeCare, kAllTools, {"Magnifier", "LensColour", "Drops", "Laser", "VisionTest"},
             eyecare::open, doTask, doTask);
    return starts;
}

Starts inXray() {
    Starts starts;
    addLevel(starts, Card::Xray, 3);
    addIn(starts, Card::Xray, "Bandages", [](Toddler& child) {
        findBrokenBone(child);
        waitForBandages(child);
    });
    addIn(starts, Card::Xray, "Finale", [](Toddler& child) {
        findBrokenBone(child);
        waitForBandages(child);
        putOnBandage(child, 1 + child.below(12));
    });
    return starts;
}

Starts inStudio() {
    Starts starts;
    const auto add = [&](const std::string& name, const Moves& moves) {
        starts.push_back({name, [=](Toddler& child) {
                              const Card card = child.oneOf(kAllCards);
                              child.openLevel(card);
                              finishLevel(child, card);
                              child.tap("next.png");
                              // A null function means starting right after the tap, without
                              // waiting for the studio. The empty lambda of "Tools" is not null,
                              // so it does wait.
                              if (!moves) return;
                              waitForStudio(child);
                              moves(child);
                          }});
    };
    add("Opening", nullptr);
    add("Tools", [](Toddler&) {});
    // Draws 0 to 4, each of which has to be the value of a Pen.
    add("Canvas", [](Toddler& child) { chooseBrush(child, static_cast<Pen>(child.below(5))); });
    add("Stickers", [](Toddler& child) { pressBar(child, BarButton::Stickers); });
    add("Shared", sharePainting);
    return starts;
}

}  // namespace

std::vector<Tour> allTours() {
    return {{"Menus", inMenus()},     {"Checkup", inCheckup()}, {"WoundCare", inWoundCare()},
            {"EyeCare", inEyeCare()}, {"Xray", inXray()},       {"Studio", inStudio()}};
}
