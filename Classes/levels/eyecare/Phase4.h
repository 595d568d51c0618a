/*
 * Holds the state of the whole level and declares the methods that share it. Tasks follow one
 * pattern: each is built once by the constructor, opened when its tool is dragged to its target,
 * and then fed with touches until it is finished or closed. The five open flags decide which task
 * receives a touch, and currentTool whether a tool is being dragged. Opacity carries state as
 * well: kUsed marks an instrument that is held or a spot that is spent. Tools, spots and colours
 * are numbered from 1.
 */
#pragma once

#include "Classes/levels/Checklist.h"
#include "Classes/levels/Level.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/RenderTexture.h"

namespace pellinwick {

// The eye-care level: five tools, each dragged from the panel to Santa's eye, where it opens its task.
// Its pauses switch off all input, the back key included.
class Phase4 final : public Level, public Creatable<Phase4> {
public:
    Phase4();

private:
    // A tool's number is also that of its task and of its row in the checklist.
    static constexpr int kPanelGone = -1;
    // With tools numbered from 1, currentTool > kNoTool means that one is in hand; kPanelGone
    // fails that test too.
    static constexpr int kNoTool = 0;
    static constexpr int kMagnifier = 1;
    static constexpr int kLensColour = 2;
    static constexpr int kEyeDrops = 3;
    static constexpr int kLaser = 4;
    static constexpr int kVisionTest = 5;
    // Also the upper bound of the loops over tools, so a new tool needs an entry in the panel's
    // table and a row in the checklist.
    static constexpr int kToolCount = 5;

    // Tied to the 10 percent per spot in the magnifier and laser tasks: 10 x 10 fills the bar.
    static constexpr int kSpotCount = 10;
    static constexpr int kPopupZ = 5;
    static constexpr Vec2 kFaceBurst{394, 556};

    // The scales that make a picture look true on the tall screen.
    static Vec2 squeezed() { return designScale() * Vec2{1, BtnScaleY}; }
    static Vec2 widened() { return designScale() * Vec2{1.2f, 1}; }

    // Phase4.cpp
    void createRoom();
    void CreateTool();
    void createButtons();
    void Start_Vocal();
    void pauseInput(float seconds);  // a pause that is already running keeps its end
    void restartInputPause(float seconds);
    void pressNext();
    void OpenPaintView() override;
    void leaveByMenu();

    // Touches.cpp
    void touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void backKey() override;
    void touchRoom(const Touch& touch);
    bool isTaskOpen() const;

    // ToolPanel.cpp
    static std::string_view iconOf(int tool);
    static void placeAsCounter(Layer* layer);
    static void decorateCounter(Layer* layer);
    void createToolPanel();
    bool pickTool(Vec2 panelPoint);
    void dragHeldTool();
    void sendToolHome();
    void ToolEnd();

    // CloseUps.cpp
    Layer* addShutLayer();
    static Sprite* addBigEye(Layer* closeUp, int z);
    static Sprite* addPupilAndFace(Layer* closeUp);
    static Sprite* addRedness(Layer* closeUp);
    static Sprite* addCloseButton(Layer* layer, Vec2 point, int z = 0);
    static ProgressBar* addBar(Layer* closeUp, Vec2 point, int z);
    static Numbered<Sprite*, kSpotCount> addSpots(Layer* closeUp);
    static Sprite* addHand(Sprite* instrument, Vec2 point);
    static void demonstrate(Sprite* instrument, Sprite* hand, const std::array<Vec2, 4>& route);
    // The opacity is itself the record of being held, so an instrument must not be set to kUsed
    // just for looks; setting kLive lets go of it.
    static bool isHeld(const Sprite* instrument) { return instrument->opacity() == Opacity::kUsed; }
    bool grab(Sprite* instrument, Sprite* hand);
    bool press(Sprite* button);
    // The flag is passed by reference so that one helper can serve every task's own flag.
    void openCloseUp(Layer* closeUp, bool& isOpen);
    void cancelCloseUp(Layer* closeUp, bool& isOpen);
    void shrinkCloseUp(Layer* closeUp, bool& isOpen, float wait = 0.2f, float seconds = 0.3f);

    // Magnifier.cpp
    void createMagnifier();
    void openMagnifier();
    void touchMagnifier(Vec2 magnifierPoint);
    void moveGlass(Vec2 magnifierPoint);
    void findDirt(Sprite* spot);
    void setDirtVisible(bool isDirtVisible);
    void clear_texture();
    void draw_taxture();
    void stopRevealing();
    void putGlassDown();
    void closeMagnifier();
    void EyeDone();

    // LensColour.cpp
    void createLensPopup();
    void touchLensPopup();
    void chooseColour(int eyeBallChoice);

    // EyeDrops.cpp
    void createDrops();
    void openDrops();
    void touchDrops();
    void squeezeDrop();
    void finishDrops();
    void closeDrops();

    // Laser.cpp
    void createLaser();
    void openLaser();
    void touchLaser();
    void moveGun();
    void burn(Sprite* spot);
    void putGunDown();
    void finishLaser();
    void closeLaser();

    // VisionTest.cpp
    void createVisionTest();
    void openVisionTest();
    void touchVisionTest();
    void moveLens();
    void tryLens();
    void sendLensHome(float seconds);
    void EyeChange();
    void closeVisionTest();
    void NumberDone();

    // Finale.cpp
    void createChecklist();
    void markDone(int task);
    void CheckListThumbAction();
    void celebrate();

    // Moods.cpp
    bool isPatientWell() const override { return checklistPopup->isAllDone(); }
    void startIdling();
    void stopIdling() override;
    void idelAnimation();
    void react(std::string_view animation);
    void relax();
    void HappyAnimation() override;
    void poseForEyeFollow() override;
    void poseAfterEyeFollow() override { relax(); }

    Sprite* background = nullptr;
    HintAnimation* hintLayer = nullptr;
    Checklist* checklistPopup = nullptr;

    // Where a dragged tool must arrive to open its task; the vision test goes by frameLens
    // instead.
    Vec2 eyeTarget = design(387, 650);
    Layer* toolPanel = nullptr;
    // The icon on the panel; it is hidden while the dragTool of the same number is out.
    Numbered<Sprite*, kToolCount> panelTool;
    Numbered<Sprite*, kToolCount> dragTool;
    // Set at the first pick and never cleared, so each tool's line is spoken once.
    Numbered<bool, kToolCount> toolVoiceDone;
    // Set by pickTool(), put back to kNoTool by sendToolHome(), and left at kPanelGone once the
    // next button is pressed.
    int currentTool = kNoTool;

    // One of the five flags behind isTaskOpen(), which keeps idle animations from starting during
    // a task.
    bool magnifierOpen = false;
    Layer* magnifierCloseUp = nullptr;
    Sprite* magnifierEye = nullptr;
    Sprite* magnifierEyeLens = nullptr;
    Sprite* magnifierRedEye = nullptr;
    Sprite* magnifierClose = nullptr;
    Sprite* magnifierGlass = nullptr;
    Sprite* magnifierHand = nullptr;
    Sprite* lensDetector = nullptr;
    // Painted into revealTexture by draw_taxture(), where its alpha cuts the hole; it must move
    // with the glass.
    Sprite* eraserSprite = nullptr;
    ProgressBar* magnifierBar = nullptr;
    // The clean cover over the dirt; it is empty unless the glass has been taken up since the
    // close-up opened.
    RenderTexture* revealTexture = nullptr;
    Numbered<Sprite*, kSpotCount> dirtSpot;

    bool lensPopupOpen = false;
    Layer* lensPopup = nullptr;
    Sprite* lensPopupClose = nullptr;
    // Three columns by four rows; the index is also the number in the picture's file name.
    Numbered<Sprite*, 12> colourThumb;

    bool dropsOpen = false;
    Layer* dropsCloseUp = nullptr;
    Sprite* dropsClose = nullptr;
    Sprite* dropsEyeLens = nullptr;
    Sprite* redEye = nullptr;
    Sprite* dropBottle = nullptr;
    Sprite* dropBulb = nullptr;
    Sprite* eyeDrop = nullptr;
    // Runs from 3 down to 0 within a round.
    int dropsLeft = 0;

    bool laserOpen = false;
    Layer* laserCloseUp = nullptr;
    Sprite* laserClose = nullptr;
    Sprite* laserGun = nullptr;
    Sprite* laserHand = nullptr;
    Sprite* laserBeam = nullptr;
    // Hidden; only its box is used, to find the spots under the spark.
    Sprite* laserTipDetector = nullptr;
    ProgressBar* laserBar = nullptr;
    Numbered<Sprite*, kSpotCount> laserSpot;
    // Rises together with laserBar: 5 hits stand at 50 percent, 10 at 100.
    int laserHits = 0;
    bool laserWarned = false;
    // The latest laser sound started, kept so that putGunDown() can stop it before its end.
    SoundId laserSoundId = 0;

    bool visionOpen = false;
    Layer* lensTray = nullptr;
    Sprite* eyeChart = nullptr;
    Sprite* frameLens = nullptr;
    Sprite* glassesFrame = nullptr;
    Sprite* visionClose = nullptr;
    Numbered<Sprite*, 6> testLens;
    Numbered<Sprite*, 6> lensShadow;
    int heldLens = 0;  // 0: none
    int rightLens = 0;
};

}  // namespace pellinwick
