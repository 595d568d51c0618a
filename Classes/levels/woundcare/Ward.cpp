/*
 * Builds the ward scene and decides which wounds belong to which tool. Each wound is made twice: a
 * mark on gameLayer, whose opacity records its treatment and against which dragged tools are
 * tested, and a copy attached to a bone of the patient. The wound tables and marksOf share one
 * numbering from 1, so reordering a table reassigns wounds to tools.
 */
#include "Classes/levels/woundcare/Phase2.h"

namespace pellinwick {
namespace {

struct WoundPlace {
    Vec2 marker;
    std::string_view bone;
    Vec2 offset;  // from the bone
    float rotation = 0;
};

constexpr auto kSpikes = numbered<WoundPlace>({
    {{270, 590}, "Hand_L_Middle", {-85, -35}, 164},
    {{633, 252}, "bone41", {110, 10}},
    {{354, 113}, "bone33", {-30, -5}, 75},
});

constexpr float redInjuryLift = 65;  // unscaled, and downwards
constexpr auto kRedInjuries = numbered<WoundPlace>({
    {{226, 575}, "Hand_L_Middle", {-130, -100}},
    {{671, 604}, "Hand_R_upper", {100, -60}},
});

// The first three are for the bandage and the last three for the swab, as marksOf slices them.
constexpr auto kCuts = numbered<WoundPlace>({
    {{222, 392}, "Hand_L_Middle2", {5, -70}},
    {{366, 474}, "bone26", {-20, -75}},
    {{543, 371}, "bone3", {80, 40}},
    {{690, 432}, "Hand_R_Middle", {0, -40}},
    {{539, 97}, "bone37", {0, -20}},
    {{320, 351}, "bone3", {-130, 20}},
});

constexpr std::array kChecklistRows{
    ChecklistRow{.image = "P2_PanelTool1.png", .icon = {211, 684}, .box = {297, 681}},
    ChecklistRow{.image = "P2_PanelTool2.png", .icon = {471, 684}, .box = {575, 681}},
    ChecklistRow{.image = "P2_PanelTool3.png", .icon = {216, 480}, .box = {297, 476}},
    ChecklistRow{.image = "P2_PanelTool4.png", .icon = {471, 480}, .box = {583, 476}},
    ChecklistRow{.image = "P2_PanelTool5.png", .icon = {206, 271}, .box = {302, 270}},
};

}  // namespace

// The order matters: wounds attach to the patient from createWard, the wiping probes are children
// of sharedCloseUp, and the checklist takes the thumb made with the tool panel.
void Phase2::createAll() {
    createWard();
    createToolPanel();
    createWounds();
    createThornCloseUp();
    createProgressBar();
    createSharedCloseUp();
    createWiping();
    createBandagePopups();
    dragToolCopy = createSprite(gameLayer, "P2_Tool2IceCube.png", design(kRubbingToolHome), 10);
    dragToolCopy->setVisible(false);
    checklistPopup = gameLayer->addChild(make<Checklist>(checklistThumb, kChecklistRows), 5);
}

void Phase2::createWard() {
    // The background covers these two.
    eyeTimerNode = createSprite(gameLayer, "Bad.png", design(473, 440));
    // Both nodes are clocks: a delay run on one keeps it from being idle until the time is up.
    painTimerNode = createSprite(gameLayer, "Bad.png", design(473, 440));
    background = createSprite(gameLayer, "BG.png", windowSize().centre());
    bed = createSprite(gameLayer, "Bad.png", design(473, 380), 1);

    patient = gameLayer->addChild(make<Patient>(), 3);
    patient->setPosition(design(459, 2));
    patient->setScale(design(1.05f, 1.15f));
    faceTurn.bias = -10;

    const float inset = tallOffset(2.5f);
    nextButton = createSprite(gameLayer, "next.png", design(693, 962) + Vec2{0, inset}, 1);
    nextButton->setOpacity(0);
    ScaleInOutEffect(nextButton);
    menuButton = createSprite(gameLayer, "menu.png", design(206, 962) + Vec2{-inset, inset}, 1);
}

void Phase2::createWounds() {
    const auto add = [this](const char* imageFormat, const auto& places, auto& marks, auto& bones,
                            float lift) {
        for (int number = 1; number <= places.size(); ++number) {
            const WoundPlace& place = places[number];
            const std::string image = getFormatedString(imageFormat, number);
            // The lift comes off after design() has scaled the marker, so it stays 65 on every
            // screen for red injuries and is 0 for the rest.
            marks[number] = createSprite(gameLayer, image, design(place.marker) - Vec2{0, lift}, 4);
            marks[number]->setOpacity(kUntreated);
            bones[number] = SkeletonSprite::create(image, patient);
            // Leaves the angle to setRotation below instead of the bone.
            bones[number]->CanUpdateRotation(false);
            bones[number]->setRotation(place.rotation);
            bones[number]->AttachBone(place.bone, place.offset.x, place.offset.y);
        }
    };
    // No number in this name, so the three spikes share one picture.
    add("P2_SpikeInjury.png", kSpikes, spikeMark, spikeBone, 0);
    add("P2_RedInjury%d.png", kRedInjuries, redInjuryMark, redInjuryBone, redInjuryLift);
    add("P2_CutInjury%d.png", kCuts, cutMark, cutBone, 0);
}

// A view into the mark arrays, not a copy; position 0 of it is what hitWound calls number 1.
// Without a tool it is empty, so loops over it do nothing.
std::span<Sprite* const> Phase2::marksOf(int tool) const {
    switch (tool) {
        case kPlucker: return spikeMark.items;
        case kIce: return {&redInjuryMark[1], 1};
        case kBandage: return {&cutMark[1], 3};
        case kOintment: return {&redInjuryMark[2], 1};
        case kSwab: return {&cutMark[4], 3};
        default: return {};
    }
}

// Null when the tool has no untreated wound left, or no wounds at all.
Sprite* Phase2::firstUntreated(int tool) const {
    const auto marks = marksOf(tool);
    const auto found = std::ranges::find(marks, kUntreated, &Sprite::opacity);
    return found == marks.end() ? nullptr : *found;
}

void Phase2::poseForEyeFollow() {
    const bool isGentle = currentTool == kBandage || currentTool == kSwab;
    patient->clearAnimations();
    patient->play(isGentle ? "Idle_EB" : "Apply_Blood_Pressure_Monitor");
    patient->queue("Idle", Play::Looping);
}

void Phase2::poseAfterEyeFollow() {
    patient->play("Idle_EB", Play::Looping);
    scheduleOnce(&Phase2::IdleAnimationCall, 0);
}

}  // namespace pellinwick
