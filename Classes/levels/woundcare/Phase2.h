#pragma once

#include <span>

#include "Classes/levels/Checklist.h"
#include "Classes/levels/Level.h"
#include "Classes/toolkit/SkeletonSprite.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/RenderTexture.h"

namespace pellinwick {

// The wound-care level: three thorns, two red injuries and six cuts, and five tools to treat them with.
// A tool dragged onto one of its wounds opens a close-up, and the result counts when that closes.
class Phase2 final : public Level, public Creatable<Phase2> {
public:
    Phase2();

private:
    // A tool's number is also that of its task, its checklist row and its voice step.
    enum Tool { kNoTool, kPlucker, kIce, kBandage, kOintment, kSwab };
    static constexpr int kTools = 5;

    // The opacity of a wound's marker. A wound whose close-up is open reads as treated.
    enum WoundState : std::uint8_t { kUntreated, kTreated, kCleaned };

    enum VoiceStep {
        kGreeting = 0,
        kFirstTapLine = 6,   // of two
        kFirstPainLine = 8,  // of four
        kFeelingBetter = 12,
        kChooseBandage,
        kFeelingGood,
        kUseSwab,
        kThankYou,
    };

    enum class Rub { None, Ice, Wipe };

    static constexpr float kPressSeconds = 0.35f;      // a button is seen to give before it acts
    static constexpr Vec2 kRubbingToolHome{376, 671};  // in the shared close-up

    // Phase2.cpp: where input goes, the buttons and the ways out.
    void touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void backKey() override;
    void touchWard(Vec2 point);
    void touchOverlay(Vec2 point);
    void pressNext();
    void pressMenu();
    void OpenPaintView() override;

    // Ward.cpp: the room, the patient and his wounds.
    void createAll();
    void createWard();
    void createWounds();
    std::span<Sprite* const> marksOf(int tool) const;
    Sprite* firstUntreated(int tool) const;
    bool isPatientWell() const override { return tasksDone == kTools; }
    void poseForEyeFollow() override;
    void poseAfterEyeFollow() override;

    // ToolPanel.cpp
    void createToolPanel();
    void pickTool(int tool);
    void dragTool(Vec2 point);
    void hitWound(int number);
    void releaseTool();
    void sendToolHome();
    void PanelToolTextureChange();
    void restoreIcon(int tool);

    // CloseUps.cpp: the three layers that slide in from above.
    Layer* createCloseUp(int backdropZ = 0);
    void createProgressBar();
    Layer* openCloseUp() const;  // null unless one is fully down
    bool isAnythingOpen() const;
    void ToolOpen();
    void addProgress(double percent);
    bool isBarFull() const { return progressBar->percentage() == 100; }
    void closeAfter(float seconds);
    void CloseAction();

    // Thorn.cpp
    void createThornCloseUp();
    void openThorn();
    void ShowPopUpHint();
    void tugThorn();
    void closeThorn();

    // Rubbing.cpp: the close-up that ice, ointment and swab share, and the ice.
    void createSharedCloseUp();
    void openShared();
    void demonstrateTool();
    void grabRubbingTool();
    void rub(const Touch& touch);
    void rubIce();
    void endStroke();
    void stopRubbing(float returnSeconds);
    void closeShared();

    // Wiping.cpp: ointment and swab uncover the treated skin.
    void createWiping();
    void resetWiping();
    void VisitMehtod();
    void wipe(Vec2 point, Vec2 previous);
    void stampStroke(Vec2 from, Vec2 to, Vec2 tip, float brushScale);
    void wipeProbes(std::span<Sprite* const> probes, int& wiped, double percentEach);

    // Bandages.cpp: one popup for the plain cuts, one for those that the swab has cleaned.
    void createBandagePopups();
    bool isOnBodyPopupOpen() const { return onBodyBandagePopup->scale().x == POSX(); }
    void openBandages();
    void touchBandages(Vec2 point);
    void closeBandages();
    void touchOnBodyPopup(Vec2 point);
    void Tool5closeAction();
    void Tool5complete();
    void applyBandage(const char* imageFormat, int choice);

    // Results.cpp
    void celebrate(const Sprite* mark);
    void abandon(Sprite* mark);
    void cheerUp();
    bool isTaskFinished(int tool) const;
    void finishTask(int tool);
    void CheckListThumbAction();
    void LevelComplete();

    // Guidance.cpp: hints and voice.
    void ShowOneWayHint();
    void ShowHint();
    void HideHint();
    void say(int step, float wait);
    void Start_Vocal();

    Layer* gameLayer = nullptr;
    Numbered<HintAnimation*, kTools> hintLayer;
    Sprite* background = nullptr;
    Sprite* bed = nullptr;
    Sprite* eyeTimerNode = nullptr;  // busy while cooling down
    Sprite* painTimerNode = nullptr;
    Checklist* checklistPopup = nullptr;

    // A marker stays put, for tools to hit. The picture that is seen follows a bone.
    Numbered<Sprite*, 3> spikeMark;
    Numbered<Sprite*, 2> redInjuryMark;
    Numbered<Sprite*, 6> cutMark;
    Numbered<SkeletonSprite*, 3> spikeBone;
    Numbered<SkeletonSprite*, 2> redInjuryBone;
    Numbered<SkeletonSprite*, 6> cutBone;

    Layer* toolPanel = nullptr;
    Numbered<Sprite*, kTools> panelTool;
    Numbered<Vec2, kTools> toolHome;

    Sprite* progressBack = nullptr;
    ProgressBar* progressBar = nullptr;
    Sprite* closeUpClose = nullptr;

    Layer* spikeCloseUp = nullptr;
    Sprite* plucker = nullptr;
    Sprite* tapButton = nullptr;
    Numbered<Sprite*, 2> spikeWoundMark;

    // Which of the three injuries is visible tells whose turn it is.
    Layer* sharedCloseUp = nullptr;
    Sprite* closeUpSkin = nullptr;
    Sprite* closeUpPatientHand = nullptr;
    Sprite* iceScratch = nullptr;
    Sprite* creamInjury = nullptr;
    Sprite* creamImage = nullptr;
    Sprite* swabInjury = nullptr;
    Sprite* spiritImage = nullptr;
    Sprite* swabIndication = nullptr;
    Sprite* closeUpTool = nullptr;
    Sprite* closeUpHand = nullptr;
    Sprite* dragToolCopy = nullptr;
    Sprite* eraserSprite = nullptr;
    RenderTexture* revealTexture = nullptr;
    std::vector<Sprite*> creamDot;
    std::vector<Sprite*> swabDot;

    Layer* bandageThumbPopup = nullptr;
    Numbered<Sprite*, 12> bandageThumb;
    Layer* onBodyBandagePopup = nullptr;
    Numbered<Sprite*, 12> onBodyThumb;
    Sprite* onBodyClose = nullptr;

    int currentTool = kNoTool;
    int lastPickedTool = kNoTool;
    bool dragImageSet = false;
    int spikeIndex = 0;
    int cutIndex = 0;
    int bandageChoice = 0;  // 0: none
    int onBodyChoice = 0;
    Rub rubMode = Rub::None;
    SoundId rubSoundId = 0;
    int creamDots = 0;  // wiped so far
    int swabDots = 0;
    int tasksDone = 0;

    int voiceStep = kGreeting;
    Numbered<bool, 7> voicePlayed;  // these steps are spoken only once
};

}  // namespace pellinwick
