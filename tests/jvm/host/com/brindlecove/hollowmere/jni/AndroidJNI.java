package com.brindlecove.hollowmere.jni;

import check.Calls;

public class AndroidJNI {
    public static void SaveImageAndroidJNI(String file) { Calls.record("SaveImageAndroidJNI", file); }

    public static native void ScaleMyView(String size);
    public static native void isAdColonyAdAvailable();
    public static native void AdColonyVideoShown();
    public static native void saveShareCallback();
}
