/*
 * Receives the host's calls. Loading the library installs the application object; after that the
 * host can send a banner size, which rescales the running scene, or report on ads and sharing.
 */
#include "Classes/shell/Natives.h"

#include "Classes/shell/AppShell.h"
#include "Classes/shell/BannerSpaceScale.h"
#include "engine/core/Log.h"
#include "engine/host/JniHost.h"
#include "engine/storage/Settings.h"

using namespace pellinwick;

namespace {

void announceAdAvailability(bool isAvailable, std::string_view message) {
    // The same text goes into both arguments.
    host().showMessageBox(message, message);
    settings().setBool("isAdColonyAdAvailable", isAvailable);
    settings().flush();
}

}  // namespace

jint JNI_OnLoad(JavaVM* machine, void* /*reserved*/) {
    JNIEnv* env = nullptr;
    // JNI_ERR makes the Java machine refuse the library, so the application is not installed when
    // this JNI version is unavailable.
    if (machine->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
    pellinwick_main(env);
    return JNI_VERSION_1_6;
}

void pellinwick_main(JNIEnv* /*env*/) {
    logDebug("pellinwick_main", "main");
    // Installs the very type to which AppShell::instance casts.
    Application::install(std::make_unique<AppShell>());
}

void Java_com_brindlecove_hollowmere_jni_AndroidJNI_ScaleMyView(JNIEnv* env, jclass, jstring size) {
    ScaleMyView(fromJavaString(env, size));
}

void Java_com_brindlecove_hollowmere_jni_AndroidJNI_isAdColonyAdAvailable(JNIEnv*, jclass) {
    announceAdAvailability(true, "AdColony ad Available");
}

void Java_com_brindlecove_hollowmere_jni_AndroidJNI_AdColonyVideoShown(JNIEnv*, jclass) {
    // The ad has been used, so the flag stays false until the host announces another.
    announceAdAvailability(false, "AdColony Video Compelte");
}

void Java_com_brindlecove_hollowmere_jni_AndroidJNI_saveShareCallback(JNIEnv*, jclass) {
    logDebug("Sharing Done");
}
