#pragma once

#include "Classes/toolkit/Screen.h"
#include "Classes/toolkit/SkeletonNode.h"
#include "engine/particles/ParticleSystem.h"

namespace pellinwick {

// The home screen: Santa and a boy in the snow, the title, the play button and the switches.
class Mainscreen final : public Screen, public Creatable<Mainscreen> {
public:
    Mainscreen();

private:
    // Mainscreen.cpp
    void CreateBg();
    void Create_PlayArea();
    ParticleSystem* addParticles(std::string_view file, Vec2 position);
    void ShowPopup();
    void EnabledKeyBack() { keyListener.enable(); }
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onKeyReleased(int code) override;

    // HomeCharacters.cpp
    void createCharacters();
    void bringInCharacters();
    void restartIdling();
    void IdelAnimation();
    void tapBoy();
    void tapSanta();

    // HomeTitle.cpp
    void createTitle();
    void composeTitle();
    void Title_Effect();
    void Start_Vocal();
    bool isOnTitle(Vec2 point) const;
    void tapTitle();

    // HomeButtons.cpp
    void createPlayButton();
    void createCornerButtons();
    void createRadio();
    void applySoundSwitch();
    void applyMusicSwitch();
    void flipSwitch(Sprite* button, int& setting);
    void tapLanguage();
    void tapShare();
    bool isSharing() const;
    void setButtonsVisible(bool areVisible);
    void showUI() { setButtonsVisible(true); }
    void ShowMoreButton();
    void tapPlay();
    void CallLevel();

    // An action running on `background` is the title's cool-down; one on a character is his own.
    Sprite* background = nullptr;
    SkeletonNode* boy = nullptr;
    SkeletonNode* santa = nullptr;
    SkeletonNode* santaShadow = nullptr;

    Layer* titleLayer = nullptr;
    Sprite* titleImage = nullptr;

    Sprite* playButton = nullptr;
    Sprite* languageButton = nullptr;
    Sprite* shareButton = nullptr;
    Sprite* soundButton = nullptr;
    Sprite* musicButton = nullptr;  // the radio
    ParticleSystem* radioParticles = nullptr;
};

}  // namespace pellinwick
