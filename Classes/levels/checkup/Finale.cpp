/*
 * Builds the checklist and leads from a finished task to the end of the level. tickTask marks the
 * task and hands over CheckListThumbAction, which runs once the tick has landed on the thumb. When
 * all tasks are done, that goes on to viewcomplete, which brings the next button to life and opens
 * the checklist one last time.
 */
#include "Classes/levels/checkup/Phase1.h"

namespace pellinwick {
namespace {

// The order is fixed by the tool numbers: tickTask passes the tool as the task number, so the
// first row belongs to tool 1.
constexpr std::array kChecklistRows{
    ChecklistRow{.image = "phase1_panelitem1.png", .icon = {211, 684}, .box = {297, 681}},
    ChecklistRow{.image = "phase1_panelitem2.png", .icon = {471, 684}, .box = {575, 681}},
    ChecklistRow{.image = "phase1_panelitem3.png", .icon = {216, 480}, .iconScale = 0.8f, .box = {297, 476}},
    ChecklistRow{.image = "phase1_panelitem4.png", .icon = {471, 480}, .iconScale = 0.5f, .box = {583, 476}},
};

}  // namespace

void Phase1::buildChecklist() {
    checklistThumb = createSprite(gameLayer, "Checklist_Thumb.png", design(698, 773));
    checklistPopup = gameLayer->addChild(make<Checklist>(checklistThumb, kChecklistRows));
}

void Phase1::tapThumb() {
    // A tool that stayed current would be stranded, and its unseen close button would cover the checklist's.
    dropTool();
    cancelHint();
    pressButton(checklistThumb);
    openChecklist();
}

void Phase1::tapChecklistClose(Vec2 point) {
    // isOpen is true only at full scale, so a popup that is still growing cannot be closed here.
    if (!checklistPopup->checklistClose->contains(point) || !checklistPopup->isOpen()) return;
    hintAfter(1);
    TapSound();
    closeUpOpen = false;
    ScaleInOutEffectOnce(checklistPopup->checklistClose);
    checklistPopup->close();
}

void Phase1::openChecklist() {
    closeUpOpen = true;
    checklistPopup->open();
}

void Phase1::tickTask(int tool, float wait) {
    checklistPopup->tick(tool, wait, [this] { CheckListThumbAction(); });
}

void Phase1::CheckListThumbAction() {
    ShowUi();
    checklistPopup->wiggleThumb();
    hintAfter(0.5f);
    // A task counts as done before its tick lands. If the last two ticks are both on their way,
    // the first to land already starts the finale, and the second finds levelDone set.
    if (checklistPopup->isAllDone()) viewcomplete();
}

void Phase1::viewcomplete() {
    if (std::exchange(levelDone, true)) return;
    particleLayer->ResetParticle(true, design(384, 512), 0.1f, true);
    nextButton->setOpacity(Opacity::kLive);
    audio().playEffect("You were a great friend to help me,Merry Christmas.mp3");
    openChecklist();
    lockTouches(kLockSeconds);
}

}  // namespace pellinwick
