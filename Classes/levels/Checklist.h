#pragma once

#include <span>

#include "Classes/toolkit/Toolkit.h"
#include "engine/scene/Layer.h"

namespace pellinwick {

struct ChecklistRow {
    std::string_view image;
    Vec2 icon;
    float iconScale = 1;
    Vec2 box;
};

// The popup that lists a level's tasks, which count from 1, and the ticks on its small twin beside the bed.
// It starts shut, at scale 0.
class Checklist final : public Layer {
public:
    // `thumb` is the level's "Checklist_Thumb.png"; it gets a box for each row.
    Checklist(Sprite* thumb, std::span<const ChecklistRow> rows, Vec2 openScale = designScale());

    void open(float wait = 0.2f);
    void close();
    bool isOpen() const { return scale().x == openScale_.x; }  // fully
    bool isUp() const { return isUp_; }                        // open or opening

    // The task is done from this moment. Its tick pops into the thumb after `wait`, which takes 1 s more.
    void tick(int task, float wait, std::function<void()> whenLanded);
    void wiggleThumb();

    bool isDone(int task) const { return marks(task).checkSign->isVisible(); }
    bool isTicked(int task) const { return marks(task).thumbTick->isVisible(); }
    bool isAllDone() const;

    Sprite* checklistClose = nullptr;

private:
    struct Marks {
        Sprite* checkSign;
        Sprite* thumbTick;
    };

    const Marks& marks(int task) const { return marks_.at(static_cast<std::size_t>(task - 1)); }

    Sprite* checklistThumb;
    Vec2 openScale_;
    bool isUp_ = false;
    std::vector<Marks> marks_;
};

}  // namespace pellinwick
