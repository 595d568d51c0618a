package check;

/** Runs the engine without a window; see Driver.cpp. An exception that it leaves pending is thrown here. */
final class Driver {
    static native boolean launch(String resources, String data);
    static native void runFrames(int count);
    static native void stop();

    /** Has the game make the call that should reach this method of the host, so many times. */
    static native void provoke(String method, int times);

    static native float sceneScale();
    static native String savedSetting(String key);
    static native String takeLog();
}
