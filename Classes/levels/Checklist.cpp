/*
 * Builds the checklist popup and keeps two marks for each row, a check sign in the popup and a
 * tick on the thumb. The visibility of those sprites is the record of progress, with no separate
 * flags: tick() shows the check sign at once, which isDone and isAllDone read, and the thumb's
 * tick later, which isTicked reads. open and close set isUp_ straight away, while isOpen has to
 * wait for the scale animation to end.
 */
#include "Classes/levels/Checklist.h"

namespace pellinwick {
namespace {

constexpr std::array<Vec2, 5> kThumbBoxes{{{61, 133}, {110, 133}, {62, 97}, {111, 98}, {63, 59}}};
constexpr float kSpringPeriod = 0.5f;

}  // namespace

Checklist::Checklist(Sprite* thumb, std::span<const ChecklistRow> rows, Vec2 openScale)
    : checklistThumb(thumb), openScale_(openScale) {
    setScale(0);
    createSprite(this, "Complete_PopupBg.png", design(384, 512));
    createSprite(this, "CHECKLIST.png", design(384, 512));
    checklistClose = createSprite(this, "Close-Button.png", design(646, 834));

    for (const ChecklistRow& row : rows) {
        createSprite(this, row.image, design(row.icon))->setScale(designScale() * row.iconScale);
        createSprite(this, "Check-Box.png", design(row.box));
        Sprite* checkSign = createSprite(this, "Check-sign.png", design(row.box));
        checkSign->setVisible(false);

        // The size of marks_ is the index of the row being built, because the push_back comes
        // last: the first row gets {61, 133}. A sixth row would make at() throw.
        const Vec2 thumbBox = kThumbBoxes.at(marks_.size());
        createSprite(thumb, "Checklist_thumbBox.png", thumbBox, 3);
        Sprite* thumbTick = createSprite(thumb, "Checklist_thumbRight.png", thumbBox, 3);
        thumbTick->setVisible(false);
        marks_.push_back({checkSign, thumbTick});
    }
}

void Checklist::open(float wait) {
    isUp_ = true;
    run(sequence(delay(wait), elasticOut(scaleTo(0.5f, openScale_), kSpringPeriod)));
}

void Checklist::close() {
    isUp_ = false;
    run(sequence(delay(0.2f), elasticIn(scaleTo(0.5f, 0), kSpringPeriod)));
}

// The tick waits hidden at 2.5 times its size, then appears and shrinks. With a wait of 1.5,
// whenLanded runs 2.5 s after the call. A task number outside the rows makes marks_.at throw.
void Checklist::tick(int task, float wait, std::function<void()> whenLanded) {
    marks(task).checkSign->setVisible(true);
    marks(task).thumbTick->run(
        sequence(scaleTo(0, 2.5f), delay(wait), show(), scaleTo(1, 1), call(std::move(whenLanded))));
}

// Each round lasts 1 s and ends at angle 0 and the design scale, so repeats leave no drift.
void Checklist::wiggleThumb() {
    auto wiggle = sequence(rotateTo(0.2f, -10), rotateTo(0.2f, 10), rotateTo(0.2f, 0),
                           scaleTo(0.2f, designScale() * 1.1f), scaleTo(0.2f, designScale()));
    checklistThumb->run(repeat(std::move(wiggle), 2));
}

bool Checklist::isAllDone() const {
    return std::ranges::all_of(marks_, [](const Marks& row) { return row.checkSign->isVisible(); });
}

}  // namespace pellinwick
