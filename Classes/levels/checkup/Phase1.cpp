/*
 * Sets up the checkup room and its patient, then runs the voices, effects and reactions that the
 * other steps ask for. Construction ends by scheduling the greeting and the first hint for half a
 * second later. Voice lines and effects each have a busy flag, raised when a sound starts and
 * lowered by a timer, while reactions are spaced by a delay running on a node. buildRoom() has to
 * come first, because the patient and the dragged tools are added to its gameLayer.
 */
#include "Classes/levels/checkup/Phase1.h"

namespace pellinwick {
namespace {

struct Reaction {
    std::string_view animation;
    std::string_view voice;
};

constexpr std::array kReactions{
    Reaction{"Apply_Blood_Pressure_Monitor", "Santa_Apply_Blood_Pressure_Monitor.mp3"},
    Reaction{"Apply_Ice", "Santa_Apply_Ice.mp3"},
    Reaction{"Apply_Injuction", "Santa_Apply_Injuction.mp3"},
    Reaction{"Apply_Thermometer", "Santa_Apply_Thermometer.mp3"},
    Reaction{"Pain_2", "Santa_Pain_2.mp3"},
};

constexpr GatedSound kGreeting{
    "Ho Ho,Christmas is approaching soon,and i am not feeling too well.Can you help me.mp3", 8.1f};

}  // namespace

Phase1::Phase1() : Level("Pellinwick : Phase1") {
    buildRoom();
    buildPatient();
    buildDragTools();
    buildChecklist();
    buildCloseUps();
    scheduleOnce(&Phase1::Start_Vocal, 0.5f);
    hintAfter(0.5f);
    Touch_Enable();
}

void Phase1::buildRoom() {
    gameLayer = addChild(make<Layer>());
    hintLayer = gameLayer->addChild(HintAnimation::create(), 100);
    particleLayer = gameLayer->addChild(ParticleSetup::create(), 100);
    reactionTimerNode = createSprite(gameLayer, "Bad.png", design(473, 440));
    Sprite* background = createSprite(gameLayer, "BG.png", windowSize().centre());
    bed = createSprite(gameLayer, "Bad.png", design(470, 348));
    buildToolPanel();

    nextButton = createUnseen(gameLayer, "next.png", design(693, 968) + Vec2{0, tallOffset(2.5f)});
    ScaleInOutEffect(nextButton);
    menuButton =
        createSprite(gameLayer, "menu.png", design(206, 962) + Vec2{tallOffset(-2.9f), tallOffset(2.5f)});

    // The background is a child of the squashed layer, so its own stretch makes up for it: 0.8 x
    // 1.3 = 1.04 of its normal height.
    if (isIphone5) {
        gameLayer->setScaleY(0.8f);
        background->setScaleY(1.3f);
    }
}

void Phase1::buildPatient() {
    patient = gameLayer->addChild(make<Patient>());
    patient->setPosition(design(456, 9));
    patient->setScale({1.05f, 1.07f});
    for (const char* animation : {"Sad", "Sad_EB", "Sad", "Sad"}) patient->queue(animation);
    // Due after the first Sad and Sad_EB. Two more Sads are queued behind them, so the patient
    // still has something to play if the call comes a little late.
    scheduleOnce(&Phase1::IdleAnimationCall,
                 GetAnimationDuration(patient, "Sad") + GetAnimationDuration(patient, "Sad_EB"));
}

void Phase1::Start_Vocal() {
    vocalON();  // the greeting is never dropped
    say(kGreeting);
}

void Phase1::say(GatedSound line) {
    // The exchange raises the flag and returns its old value, so a dropped line leaves it raised
    // for the line already playing. After the greeting, for example, it stays up for 8.1 seconds.
    if (std::exchange(vocalBusy, true)) return;
    audio().playEffect(line.file);
    scheduleOnce(&Phase1::vocalON, line.seconds);
}

void Phase1::playGated(GatedSound effect) {
    if (std::exchange(sfxBusy, true)) return;
    audio().playEffect(effect.file);
    scheduleOnce(&Phase1::SFXON, effect.seconds);
}

void Phase1::react() {
    if (!reactionTimerNode->isIdle()) return;
    // The wait starts with the reaction, not after it, so the next one can come 3 to 5 seconds
    // from now at the earliest.
    reactionTimerNode->run(delay(randomBetween(3, 5)));
    ToolAnimation();
}

void Phase1::ToolAnimation() {
    stopIdling();
    const Reaction& reaction = randomChoice(kReactions);
    patient->play(reaction.animation);
    // Played directly and not through say(), so a reaction is heard even during a voice line and
    // does not hold up the next one.
    audio().playEffect(reaction.voice);
    scheduleOnce(&Phase1::GetAnimation, GetAnimationDuration(patient, reaction.animation));
}

void Phase1::GetAnimation() {
    // Decided when the animation ends, since a tool may have been picked up or dropped while it
    // played.
    if (currentTool != kNoTool) {
        Eye_Rotation_Began();
    } else {
        IdleAnimationCall();
    }
}

}  // namespace pellinwick
