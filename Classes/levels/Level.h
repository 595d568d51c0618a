#pragma once

#include "Classes/levels/Patient.h"
#include "Classes/toolkit/HintAnimation.h"
#include "Classes/toolkit/ParticleSetup.h"
#include "Classes/toolkit/Screen.h"

namespace pellinwick {

// What the four levels share: input and its gates, the ways out, and the patient's moods (LevelPatient.cpp).
// A level builds the nodes below itself.
class Level : public Screen {
protected:
    // Touches work at once, the back key after a second.
    explicit Level(const std::string& screenName);

    // Each comes after `touchPoint` has been stored. Under the studio no new touch and no key arrives.
    virtual void touchBegan(const Touch& touch) = 0;
    virtual void touchMoved(const Touch& touch) = 0;
    virtual void touchEnded(const Touch& touch) = 0;
    virtual void backKey() = 0;
    virtual void logRelease(const Touch& /*touch*/) const { logTouchPoint(); }

    void EnableTouch() { touchListener.enable(); }
    void DisableTouch() { touchListener.disable(); }
    void EnableKeyBack() { keyListener.enable(); }
    void DisableKeyBack() { keyListener.disable(); }
    void lockTouches(float seconds);  // a second lock restarts the wait

    // The checklist thumb, where there is one, and the two corner buttons.
    void HideUi();
    void ShowUi();

    bool hitsNextButton(Vec2 point) const;
    bool hitsMenuButton(Vec2 point) const;

    void LevelRedirect();  // to level select

    // The next button's press: both corner buttons fade, and OpenPaintView follows.
    void goOnToStudio();
    virtual void OpenPaintView() = 0;
    void addStudio();  // once, and not on the way out

    void parkChecklistThumb();

    void speak(std::string_view line);  // cuts off the line before

    // The idle cycle: pairs of animations, sad until the patient is well.
    virtual bool isPatientWell() const = 0;
    virtual int happyIdleChoices() const { return 5; }  // those beyond the fifth are all plain idling
    void IdleAnimationCall();
    virtual void IdleAnimation();
    virtual void stopIdling();
    virtual void HappyAnimation();

    // The eye follow, and the animations that a level plays as it starts and ends.
    void Eye_Rotation_Began();
    void Eye_Rotation_Move();
    void Eye_Rotation_End();
    virtual void poseForEyeFollow();
    virtual void poseAfterEyeFollow();

    Patient* patient = nullptr;
    Sprite* nextButton = nullptr;
    Sprite* menuButton = nullptr;
    Sprite* checklistThumb = nullptr;
    ParticleSetup* particleLayer = nullptr;
    Layer* paintLayer = nullptr;

    Patient::FaceTurn faceTurn;
    bool isEyeRotating = false;
    SoundId voiceSoundId = 0;

private:
    bool onTouchBegan(const Touch& touch) final;
    void onTouchMoved(const Touch& touch) final;
    void onTouchEnded(const Touch& touch) final;
    void onKeyReleased(int code) final;

    void setUiVisible(bool isUiVisible);
};

}  // namespace pellinwick
