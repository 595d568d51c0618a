/*
 * Carries the application through its life. Launch settles the language, the skeleton records, the
 * texts and the banner space before it opens the first scene. Going to the background pauses the
 * director and silences the audio, and coming back restores only what the player's switches allow.
 */
#include "Classes/shell/AppShell.h"

#include "Classes/menus/SplashActivity.h"
#include "Classes/shell/BannerSpaceScale.h"
#include "Classes/shell/Globals.h"
#include "Classes/shell/GoogleAnalytics.h"
#include "Classes/shell/HostBridge.h"
#include "Classes/shell/Language.h"
#include "engine/audio/Audio.h"
#include "engine/host/Host.h"
#include "engine/scene/Director.h"

namespace pellinwick {

// A later run in the same process starts like the first.
AppShell::~AppShell() {
    // These globals outlive the application object, so they are put back by hand.
    music = effects = 1;
    isMainScreen = isMultiLanguagePopupOpen = isPaintPopupOpen = isPaintView = false;
    WhichLevel = 0;
    ScalePixels = kWholeScreen;
}

AppShell& AppShell::instance() {
    // The reference cast throws std::bad_cast if the installed application is of another type.
    return dynamic_cast<AppShell&>(*Application::instance());
}

GlContextAttributes AppShell::glContextAttributes() const {
    return {.redBits = 8, .greenBits = 8, .blueBits = 8, .alphaBits = 8, .depthBits = 24, .stencilBits = 8};
}

bool AppShell::launch() {
    View& view = director().view;
    if (view.name.empty()) view.name = "AndroidSampleProject";

    // Comes before the next line, which sends LanguageID to the host.
    refreshLanguageID();
    demoClass::My_LanguageCodeIs(LanguageID);
    SkeletonDataCache::forgetEarlierRuns();
    loadLocalisedTexts();
    setUpBannerSpace();
    GoogleAnalytics::setTrackerWithTrackingId(PELLINWICK_TRACKER_ID);

    isIphone5 = true;
    // Set before the first scene is made: tallOffset multiplies I5_Height, so tallOffset(2) is 88
    // from here on.
    I5_Height = I5_Width = 44;
    BtnScaleY = 0.8f;

    view.frameInterval = 1.0 / 60;
    view.designSize = kDesignSize;
    director().replaceScene(SplashActivity::createScene());

    demoClass::Initialize_AdmobBanner();
    demoClass::LoadZUBPromotion();
    return true;
}

void AppShell::enterBackground() {
    director().pause();
    audio().pauseAllEffects();
    audio().setEffectsVolume(0);
    audio().setMusicVolume(0);
}

void AppShell::enterForeground() {
    director().resume();
    audio().resumeAllEffects();
    // Both volumes went to 0 on leaving. A player who switched the music off must not hear it on
    // return.
    if (music == 1) audio().setMusicVolume(1);
    if (effects == 1) audio().setEffectsVolume(1);
}

int AppShell::getCurrentLanguageID() const {
    return languageIdOf(host().languageCode());
}

void AppShell::ShowFullScreenAd() const {
    host().call({kEngineActivityClass, "showInterstitialAd", "()V"});
}

}  // namespace pellinwick
