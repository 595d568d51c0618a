#pragma once

#include <jni.h>

// Everything that a host calls in this library. Call all of it on the engine's thread.
extern "C" {

// The native entry: installs the application object. A Java host runs it by loading the library; any other
// passes null, here and to the natives that take no string.
JNIEXPORT void pellinwick_main(JNIEnv* env);

JNIEXPORT void Java_com_brindlecove_hollowmere_jni_AndroidJNI_ScaleMyView(JNIEnv* env, jclass, jstring size);
JNIEXPORT void Java_com_brindlecove_hollowmere_jni_AndroidJNI_isAdColonyAdAvailable(JNIEnv*, jclass);
JNIEXPORT void Java_com_brindlecove_hollowmere_jni_AndroidJNI_AdColonyVideoShown(JNIEnv*, jclass);
JNIEXPORT void Java_com_brindlecove_hollowmere_jni_AndroidJNI_saveShareCallback(JNIEnv*, jclass);
}
