// The natives of check/Driver.java: an engine on the Java host, with no window and no sound.

#include <map>

#include "Classes/shell/GoogleAnalytics.h"
#include "Classes/shell/HostBridge.h"
#include "engine/Engine.h"
#include "engine/audio/NullAudio.h"
#include "engine/core/Log.h"
#include "engine/host/JniHost.h"
#include "engine/render/NullDevice.h"
#include "engine/storage/ResourceFolder.h"

using namespace engine;
using namespace pellinwick;

namespace {

// Members are built in this order and destroyed in reverse: `engine` takes the four above it, so
// it must stay last to be built after them and gone before them.
struct Run {
    Run(JavaVM* machine, const std::string& resourceFolder, const std::string& dataFolder)
        : resources(resourceFolder),
          audio(resources),
          host(machine, std::string(kEngineActivityClass)),
          engine({resources, graphics, audio, host, dataFolder}) {}

    ResourceFolder resources;
    NullDevice graphics;
    NullAudio audio;
    JniHost host;
    Engine engine;
};

JavaVM* javaMachine = nullptr;
// Empty before launch and after stop; runFrames may be called only in between.
std::optional<Run> run;
// Filled by the log sink and emptied by takeLog. It lies outside `run`, so lines logged while an
// engine shuts down can still be fetched.
std::string logText;

}  // namespace

// Without one of its own, loading this library would run the game's.
jint JNI_OnLoad(JavaVM* machine, void* /*reserved*/) {
    javaMachine = machine;
    setLogSink([](const LogLine& line) {
        // Tag "a" with text "b" gives "a: b"; without a tag the line is just "b".
        logText.append(line.tag).append(line.tag.empty() ? "" : ": ").append(line.text).append("\n");
    });
    return JNI_VERSION_1_6;
}

extern "C" {

jboolean Java_check_Driver_launch(JNIEnv* env, jclass, jstring resourceFolder, jstring dataFolder) {
    // A second launch without a stop destroys the earlier Run before it builds the new one, so two
    // never exist together.
    run.emplace(javaMachine, fromJavaString(env, resourceFolder), fromJavaString(env, dataFolder));
    return run->engine.launch();
}

void Java_check_Driver_runFrames(JNIEnv*, jclass, jint count) {
    for (; count > 0; --count) {
        // A fixed step, whatever the real time: 60 frames are one second for the engine. A count
        // of zero or less runs none.
        run->engine.advance(1.0 / 60);
        run->engine.draw();
    }
}

void Java_check_Driver_stop(JNIEnv*, jclass) {
    run.reset();
}

void Java_check_Driver_provoke(JNIEnv* env, jclass, jstring method, jint times) {
    const std::map<std::string, void (*)()> causes{
        {"hideMore", demoClass::ZUBPromotion_HideMoreButton},
        {"getInstance", demoClass::getInstance},
        {"showInterstitialAd", demoClass::ShowFullScreenAd},
        {"SaveImageAndroidJNI", demoClass::Open_Share_Sheet},
        {"sendScreen", [] { GoogleAnalytics::sendScreen("any"); }},
    };
    // The method must be one of the keys above, since `at` throws on any other, even when `times`
    // is 0.
    for (const auto cause = causes.at(fromJavaString(env, method)); times > 0; --times) cause();
}

jfloat Java_check_Driver_sceneScale(JNIEnv*, jclass) {
    return director().runningScene()->scale().y;
}

jstring Java_check_Driver_savedSetting(JNIEnv* env, jclass, jstring key) {
    // Opened anew from the file rather than asked of the running engine, so the answer is what was
    // saved.
    const Settings saved(writableFolder() / "settings.json");
    return env->NewStringUTF(saved.getString(fromJavaString(env, key)).c_str());
}

jstring Java_check_Driver_takeLog(JNIEnv* env, jclass) {
    // The exchange leaves the log empty, so each line is handed out once. The string taken out
    // lives until NewStringUTF has copied it.
    return env->NewStringUTF(std::exchange(logText, {}).c_str());
}
}
