#pragma once

#include "Classes/toolkit/ParticleSetup.h"
#include "Classes/toolkit/Screen.h"

namespace pellinwick {

// Level select: a snowy map with a card for each level.
class LevelScreen final : public Screen, public Creatable<LevelScreen> {
public:
    LevelScreen();

private:
    static constexpr int kCards = 4;

    void createCards();
    void plantTrees();
    void createButtons();
    void ShowFullAd();

    // The first two switch all input, keys included.
    void EnableTouch() { Touch_Enable(); }
    void DisableTouch();
    void EnableKeyBack() { keyListener.enable(); }
    void DisableKeyBack() { keyListener.disable(); }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onKeyReleased(int code) override;

    void tapBack();
    void tapLanguage();
    void tapCard(int number);
    void RedirectMethod();

    ParticleSetup* particleLayer = nullptr;
    Numbered<Sprite*, kCards> card;
    Numbered<Sprite*, kCards> cardNumber;
    Sprite* languageButton = nullptr;
    Sprite* backButton = nullptr;
};

}  // namespace pellinwick
