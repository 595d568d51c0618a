/*
 * Calls static Java methods and reads the language through JNI. Each public call opens a Visit,
 * looks up the class and method by name, makes its call and lets the Visit tidy up on the way out,
 * whichever return is taken. Failures become a false, an empty string or a debug line, never an
 * exception for the caller.
 */
#include "engine/host/JniHost.h"

#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

// One trip into Java. It leaves behind no local reference and no pending exception.
class Visit {
public:
    explicit Visit(JavaVM* machine) {
        constexpr jint kLocalReferences = 8;
        void* env = nullptr;
        // Fails on a thread that is not attached to the virtual machine; nothing here attaches it.
        if (!machine || machine->GetEnv(&env, JNI_VERSION_1_6) != JNI_OK) return;
        env_ = static_cast<JNIEnv*>(env);
        if (env_->PushLocalFrame(kLocalReferences) == JNI_OK) return;
        // A failed push leaves an OutOfMemoryError pending, and with env_ set to null the
        // destructor will not clear it.
        env_->ExceptionClear();
        env_ = nullptr;
    }
    ~Visit() {
        if (!env_) return;
        env_->ExceptionClear();
        env_->PopLocalFrame(nullptr);
    }
    Visit(const Visit&) = delete;
    Visit& operator=(const Visit&) = delete;

    JNIEnv* env() const { return env_; }  // null if the trip is not possible

private:
    JNIEnv* env_ = nullptr;
};

void logProblem(const HostCall& call, std::string_view problem) {
    std::string line(call.className);
    line.append(".").append(call.method).append(call.signature).append(" ").append(problem);
    logDebug(line, "JniHost");
}

}  // namespace

bool JniHost::call(const HostCall& call) {
    return call.argument ? callStatic(call, {*call.argument}) : callStatic(call, {});
}

void JniHost::showMessageBox(std::string_view text, std::string_view title) {
    // The two texts travel beside the HostCall, whose own argument holds just one and is not read
    // by callStatic.
    callStatic({messageBoxClass_, "showMessageBox", "(Ljava/lang/String;Ljava/lang/String;)V"},
               {text, title});
}

bool JniHost::callStatic(const HostCall& target, std::initializer_list<std::string_view> arguments) {
    const Visit visit(machine_);
    JNIEnv* env = visit.env();
    jclass type = env ? env->FindClass(std::string(target.className).c_str()) : nullptr;
    jmethodID method = type ? env->GetStaticMethodID(type, std::string(target.method).c_str(),
                                                     std::string(target.signature).c_str())
                            : nullptr;
    // A failed lookup leaves a Java exception pending. Logging makes no JNI call, so it can wait
    // for the Visit to clear it.
    if (!method) {
        logProblem(target, "was not found");
        return false;
    }

    std::vector<jvalue> values;
    for (const std::string_view argument : arguments) {
        values.push_back({.l = env->NewStringUTF(std::string(argument).c_str())});
        // Running out of memory for a string ends the call, as JNI allows few calls with an
        // exception pending. The answer is still true because the method was found.
        if (env->ExceptionCheck()) return true;
    }
    if (target.signature.ends_with(")V")) {
        env->CallStaticVoidMethodA(type, method, values.data());
    } else {
        env->CallStaticObjectMethodA(type, method, values.data());
    }
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        logProblem(target, "threw an exception");
    }
    return true;
}

std::string JniHost::languageCode() {
    const Visit visit(machine_);
    JNIEnv* env = visit.env();
    jclass type = env ? env->FindClass("java/util/Locale") : nullptr;
    if (!type) return {};
    jmethodID getDefault = env->GetStaticMethodID(type, "getDefault", "()Ljava/util/Locale;");
    if (!getDefault) return {};
    jmethodID getLanguage = env->GetMethodID(type, "getLanguage", "()Ljava/lang/String;");
    if (!getLanguage) return {};

    jobject locale = env->CallStaticObjectMethod(type, getDefault);
    if (env->ExceptionCheck() || !locale) return {};
    jobject language = env->CallObjectMethod(locale, getLanguage);
    if (env->ExceptionCheck()) return {};
    // The text is copied into the result before the Visit is destroyed and its frame frees the
    // Java string.
    return fromJavaString(env, static_cast<jstring>(language));
}

std::string fromJavaString(JNIEnv* env, jstring text) {
    if (!text) return {};
    std::string bytes(static_cast<std::size_t>(env->GetStringUTFLength(text)), '\0');
    // The region is counted in UTF-16 units but the buffer in bytes: "é" is 1 unit and 2 bytes.
    env->GetStringUTFRegion(text, 0, env->GetStringLength(text), bytes.data());
    return bytes;
}

}  // namespace engine
