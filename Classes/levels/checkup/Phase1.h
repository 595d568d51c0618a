#pragma once

#include "Classes/levels/Checklist.h"
#include "Classes/levels/Level.h"
#include "Classes/levels/checkup/NeedleTask.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressBar.h"

namespace pellinwick {

// The checkup: four tools, each of which opens a close-up when it is dragged to its spot on the patient.
// Points passed between its functions are in the game layer's space.
class Phase1 final : public Level, public Creatable<Phase1> {
public:
    Phase1();

private:
    // One number serves for a tool, its close-up and its row of the checklist.
    static constexpr int kNoTool = 0;
    static constexpr int kThermometer = 1;
    static constexpr int kInjection = 2;
    static constexpr int kPressure = 3;
    static constexpr int kSaline = 4;
    static constexpr int kTools = 4;

    static constexpr auto toolTarget = numbered<Vec2>({{461, 586}, {705, 377}, {226, 438}, {209, 326}});

    static constexpr float kShrinkSeconds = 0.1f;
    static constexpr float kClosingLockSeconds = 1.5f;  // of touches, so that none goes through a closing
    static constexpr float kLockSeconds = 3;  // of the back key after a closing, and of input after a result

    enum class Step { TapSwab, Rub, TapNeedle, DragNeedle, NeedleWorks, TapBandAid, DragBandAid };

    // Phase1.cpp: the room, its sounds and the patient.
    void buildRoom();
    void buildPatient();
    void Start_Vocal();
    void say(GatedSound line);  // both drop the sound while another of its kind plays
    void playGated(GatedSound effect);
    void vocalON() { vocalBusy = false; }
    void SFXON() { sfxBusy = false; }
    void react();
    void ToolAnimation();
    void GetAnimation();
    bool isPatientWell() const override { return checklistPopup->isAllDone(); }
    int happyIdleChoices() const override { return 8; }

    // Input.cpp
    void touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void backKey() override;
    void logRelease(const Touch& touch) const override { logPoint(pointOf(touch)); }
    Vec2 pointOf(const Touch& touch) const { return gameLayer->fromWindow(touch.location); }
    void tapButtons(Vec2 point);
    void tapNext();
    void tapMenu();
    void OpenPaintView() override;
    void lockBackKey();
    void lockInput();

    // Tools.cpp
    void buildToolPanel();
    void buildDragTools();
    void pickUpToolAt(Vec2 point);
    void pickUp(int tool, Vec2 point);
    void carryTool(Vec2 point);
    bool reachesTarget(Vec2 point) const;
    void arrive();
    void sayArrivalLine();
    void returnToolPicture();
    void dropTool();

    // CloseUps.cpp
    void buildCloseUps();
    void buildFrame(int tool);
    void addShadow(int tool);
    bool isShowing(int tool) const { return closeUpLayer[tool]->scale().x != 0; }
    bool isArmShowing() const;
    void layerTouchcommon();
    void tapCloseButton();
    void dismissHints();
    void abandonTask();
    void freeLevel();
    void emptyBar(int tool);
    void celebrateStep();

    // Hints.cpp
    void onewayHint();
    void hintAtNextTool();
    void hintAtStep(const NeedleTask& task);
    void hintAfter(float seconds) { scheduleOnce(&Phase1::onewayHint, seconds); }
    void cancelHint();

    // Finale.cpp
    void buildChecklist();
    void tapThumb();
    void tapChecklistClose(Vec2 point);
    void openChecklist();
    void tickTask(int tool, float wait);
    void CheckListThumbAction();
    void viewcomplete();

    // Thermometer.cpp
    void buildThermometer();
    void startMeasuring();
    void temperatureMeasure();
    void layerClose();

    // NeedleSteps.cpp
    NeedleTask* showingNeedleTask();
    void tapStep(const NeedleTask& task, Vec2 point);
    void dragStep(const NeedleTask& task, Vec2 point);
    void releaseStep(const NeedleTask& task);
    void rub(const NeedleTask& task, Vec2 point);
    void finishRubbing(const NeedleTask& task);
    void dragNeedle(const NeedleTask& task, Vec2 point);
    void startBandAidStep(const NeedleTask& task, float hintWait);
    void dragBandAid(const NeedleTask& task, Vec2 point);
    void resetAfter(int tool, float seconds);
    void resetNeedleTask(const NeedleTask& task);

    // Injection.cpp
    void buildInjection();
    void pushPlunger();
    void injectionComplete();
    void injectionlayerClose();

    // Saline.cpp
    void buildSaline();
    void startDrip();
    void setSalineCount(int count);
    void NeedleCountZero();
    void bloodbottleCOmplete();
    void bloodbottleLayerClose();

    // BloodPressure.cpp
    void buildBloodPressure();
    void pressPump(Vec2 point);
    void releasePump();
    void letGoOfPump();
    void rotateArrowEnd();
    void bloodpresure();
    void bloodpresureDone();

    Layer* gameLayer = nullptr;
    HintAnimation* hintLayer = nullptr;
    Sprite* reactionTimerNode = nullptr;  // its running delay is the wait between two reactions
    Sprite* bed = nullptr;
    Checklist* checklistPopup = nullptr;

    Layer* toolPanel = nullptr;
    Numbered<Sprite*, kTools> panelTool;
    Numbered<Sprite*, kTools> dragTool;
    Sprite* dropProbe = nullptr;

    Numbered<Layer*, kTools> closeUpLayer;
    Numbered<Sprite*, kTools> closeUpClose;
    Numbered<Sprite*, kTools> progressBack;  // the thermometer has neither of these two
    Numbered<ProgressBar*, kTools> progressBar;

    Sprite* thermometerLight = nullptr;
    Label* tempLabel = nullptr;
    int tempReading = 0;
    int tempTarget = 0;

    NeedleTask injection;
    NeedleTask saline;
    Step toolStep = Step::TapSwab;
    Sprite* meterBack = nullptr;
    Label* salineLabel = nullptr;
    int salineCount = 0;

    Sprite* pump = nullptr;
    Sprite* gaugeNeedle = nullptr;
    Sprite* gaugeZone = nullptr;
    Sprite* bandRoll = nullptr;
    Numbered<Label*, 2> pressureLabel;
    bool isPumping = false;

    int currentTool = kNoTool;  // in hand, or with its close-up open or shutting
    bool closeUpOpen = false;   // or the checklist; the room then takes no taps
    bool vocalBusy = false;
    bool sfxBusy = false;
    bool levelDone = false;
};

// Adds a number in the digits of a display.
Label* createReadout(Node* parent, std::string text, float fontSize, Vec2 position);

}  // namespace pellinwick
