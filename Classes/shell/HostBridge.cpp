/*
 * Turns the game's requests into host calls, each described by class, method name, JNI signature
 * and, where needed, a string. Results are dropped, so a caller does not learn whether a call went
 * through.
 */
#include "Classes/shell/HostBridge.h"

#include "Classes/shell/AppShell.h"
#include "engine/host/Host.h"

namespace pellinwick {
namespace {

void callActivity(std::string_view method) {
    host().call({kActivityClass, method, "()Lorg/hollowmere/cpp/AppActivity;"});
}

}  // namespace

void demoClass::ZUBPromotion_ShowMoreButton() {
    callActivity("showMore");
}

void demoClass::ZUBPromotion_HideMoreButton() {
    callActivity("hideMore");
}

void demoClass::ZUBPromotion_ShowHomeScreenPopup(bool on) {
    callActivity(on ? "mainScreenTrue" : "mainScreenFalse");
}

void demoClass::getInstance() {
    callActivity("getInstance");
}

void demoClass::My_LanguageCodeIs(int id) {
    // The host method takes a string, so the id travels as decimal text: English is sent as "13".
    host().call({kActivityClass, "call_multilang", kTakesString, std::to_string(id)});
}

void demoClass::ShowFullScreenAd() {
    AppShell::instance().ShowFullScreenAd();
}

void demoClass::Open_Share_Sheet() {
    host().call({kBridgeClass, "SaveImageAndroidJNI", kTakesString, std::string(kSharedPictureFile)});
}

}  // namespace pellinwick
