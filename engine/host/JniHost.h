#pragma once

#include <jni.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "engine/host/Host.h"

namespace engine {

// A host written in Java. Use it from a thread that the virtual machine knows.
class JniHost final : public Host {
public:
    // `messageBoxClass` has a static `void showMessageBox(String text, String title)`.
    JniHost(JavaVM* machine, std::string messageBoxClass)
        : machine_(machine), messageBoxClass_(std::move(messageBoxClass)) {}

    bool call(const HostCall& call) override;
    std::string languageCode() override;
    void showMessageBox(std::string_view text, std::string_view title) override;

private:
    bool callStatic(const HostCall& target, std::initializer_list<std::string_view> arguments);

    JavaVM* machine_;
    std::string messageBoxClass_;
};

// Null gives the empty string.
std::string fromJavaString(JNIEnv* env, jstring text);

}  // namespace engine
