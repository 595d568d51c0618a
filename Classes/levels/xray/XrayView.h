#pragma once

#include "Classes/levels/Level.h"
#include "Classes/toolkit/SkeletonSprite.h"
#include "engine/scene/RenderTexture.h"

namespace pellinwick {

// The X-ray level: drag the machine over Santa until its window shows the broken bone, then bandage it.
class XrayView final : public Level, public Creatable<XrayView> {
public:
    XrayView();

private:
    static constexpr int kBones = 4;
    static constexpr int kDesigns = 12;
    static constexpr int kDesignsPerPage = 6;

    static constexpr Vec2 kMachineRest{-400, 786};
    static constexpr Vec2 kPanelAway{0, -500};
    static constexpr std::uint8_t kUnfound = 253;  // the broken bone's opacity until the window reaches it

    enum class VoiceStep { Greeting, LooksBroken, IsBroken, ChooseBandage, Thanks };

    // The pictures that differ between an arm and a leg. The first two take the number of a design.
    struct Limb {
        const char* thumb;
        const char* bandage;
        const char* hint;
    };

    // XrayView.cpp
    void touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void backKey() override;
    bool isPressed(const Sprite* sprite) const;
    void leaveSoon();
    void Start_Vocal();
    void sayAfter(float wait, VoiceStep step);
    bool isPatientWell() const override { return levelDone; }
    void IdleAnimation() override;
    void poseAfterEyeFollow() override;

    // Room.cpp
    void CreateAll();
    void createPatient();
    void createBones();
    void createPanel();
    void createBandage();
    const Limb& brokenLimb() const;

    // Machine.cpp
    void createMachine();
    void clear_texture();
    void draw_taxture();
    void grabMachine();
    void dragMachine();
    void releaseMachine();
    void celebrateFind();
    void swapMachineForBandages();

    // Bandages.cpp
    void NextPreviousMethod();
    bool isPanelUp() const;
    void turnPage(Sprite* arrow, int pages);
    void stillThumbs();
    void pickBandage();
    void dragBandage();
    void applyBandage();
    void releaseBandage();
    void emptyHand();

    // Finale.cpp
    void LevelComplete();
    void pressNext();
    void OpenPaintView() override;

    HintAnimation* hintLayer = nullptr;
    Sprite* background = nullptr;
    Sprite* bed = nullptr;

    int brokenBone = 0;  // the odd ones are legs
    Sprite* xrayBody = nullptr;
    Numbered<Sprite*, kBones> boneSprite;
    Sprite* brokenOverlay = nullptr;

    RenderTexture* revealTexture = nullptr;
    Sprite* eraserSprite = nullptr;
    Sprite* xrayMachine = nullptr;
    SoundId machineSoundId = 0;
    bool machineHeld = false;
    bool isScanning = false;  // the held machine has moved, and Santa keeps still for it

    Layer* bandagePanel = nullptr;
    Sprite* nextArrow = nullptr;
    Sprite* prevArrow = nullptr;
    Numbered<Sprite*, kDesigns> bandageThumb;
    int panelPage = 0;

    Sprite* dragTool = nullptr;
    Sprite* bandageTarget = nullptr;
    SkeletonSprite* boneBandage = nullptr;
    SkeletonSprite* boneHint = nullptr;
    int selectedBandage = 0;           // the design in hand, or 0
    int appliedBandage = 0;            // the design on the bone, or 0
    Sprite* eyeTimerNode = nullptr;    // while it is busy, no new eye follow starts
    Sprite* happyTimerNode = nullptr;  // while it is busy, Santa does not laugh again

    VoiceStep voiceStep = VoiceStep::Greeting;
    bool levelDone = false;
};

}  // namespace pellinwick
