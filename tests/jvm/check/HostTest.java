package check;

import com.brindlecove.hollowmere.jni.AndroidJNI;
import java.util.List;
import java.util.Locale;

/** Arguments: whole|broken, the driver library, the game library, the resources, a data folder, the tracker id. */
public final class HostTest {
    private static final String ACTIVITY = "org/hollowmere/cpp/AppActivity";
    private static final String RETURNS_ACTIVITY = "()L" + ACTIVITY + ";";

    public static void main(String[] arguments) {
        System.load(arguments[1]);
        expect(Driver.takeLog(), "");
        System.load(arguments[2]);
        expectLog("main: pellinwick_main");

        Locale.setDefault(Locale.CANADA_FRENCH);
        expect(Driver.launch(arguments[3], arguments[4]), true);
        try {
            if (arguments[0].equals("whole")) {
                callsArrive(arguments[5]);
                nativesTakeEffect();
            } else {
                brokenCallsAreSkipped();
            }
        } finally {
            Driver.stop();
        }
    }

    private static void callsArrive(String trackerId) {
        expectCalls("call_multilang(19)", "setTrackerWithTrackingId(" + trackerId + ")", "hideMore()");
        Driver.runFrames(30);
        expectCalls("sendScreen(Lumbergrin : Mainscreen)", "mainScreenFalse()", "hideMore()");
        Driver.runFrames(120);
        expect(Calls.take().stream().sorted().toList(), List.of("mainScreenTrue()", "showMore()"));

        for (String call : List.of("getInstance()", "showInterstitialAd()", "SaveImageAndroidJNI(Image_Save.png)")) {
            Driver.provoke(call.substring(0, call.indexOf('(')), 1);
            expectCalls(call);
        }

        // Within one native call, so that only the game can have let go of the first answer.
        Driver.provoke("getInstance", 2);
        expectCalls("getInstance()", "getInstance()");
    }

    private static void nativesTakeEffect() {
        AndroidJNI.ScaleMyView("89");
        Driver.runFrames(30);
        expect(Driver.sceneScale(), 0.9f);
        expect(Driver.savedSetting("Scale_Ratio"), "0.9");
        expectLog("89 View Scale");
        AndroidJNI.ScaleMyView("9".repeat(100_000));
        expectLog("2147483647 View Scale");
        AndroidJNI.ScaleMyView(null);
        Driver.runFrames(30);
        expect(Driver.sceneScale(), 0.01f);

        AndroidJNI.isAdColonyAdAvailable();
        expectCalls("showMessageBox(AdColony ad Available, AdColony ad Available)");
        expect(Driver.savedSetting("isAdColonyAdAvailable"), "true");
        AndroidJNI.AdColonyVideoShown();
        expectCalls("showMessageBox(AdColony Video Compelte, AdColony Video Compelte)");
        expect(Driver.savedSetting("isAdColonyAdAvailable"), "false");

        AndroidJNI.saveShareCallback();
        expectLog("Sharing Done");
    }

    /** This host has no analytics class, and the activity in broken/. */
    private static void brokenCallsAreSkipped() {
        expectLog("JniHost: " + ACTIVITY + ".call_multilang(Ljava/lang/String;)V threw an exception",
                  "GoogleAnalyticsJni: Failed to find static method of setTrackerWithTrackingId",
                  "JniHost: " + ACTIVITY + ".hideMore" + RETURNS_ACTIVITY + " threw an exception");
        Driver.runFrames(150);
        expectLog("GoogleAnalyticsJni: called",
                  "GoogleAnalyticsJni: Failed to find static method of sendScreen",
                  "JniHost: " + ACTIVITY + ".showMore" + RETURNS_ACTIVITY + " was not found",
                  "JniHost: " + ACTIVITY + ".mainScreenTrue" + RETURNS_ACTIVITY + " was not found");
        expectCalls("mainScreenFalse()");

        // Each as the last thing before the return to Java, where no later call can tidy up after it.
        for (String method : List.of("sendScreen", "getInstance", "hideMore")) Driver.provoke(method, 1);
        Driver.provoke("showInterstitialAd", 1);
        expectCalls("showInterstitialAd()");
    }

    private static void expectCalls(String... calls) {
        expect(Calls.take(), List.of(calls));
    }

    private static void expectLog(String... lines) {
        List<String> log = Driver.takeLog().lines().toList();
        if (!log.containsAll(List.of(lines))) throw new AssertionError(log + " lacks one of " + List.of(lines));
    }

    private static void expect(Object actual, Object expected) {
        if (!expected.equals(actual)) throw new AssertionError("expected " + expected + " but got " + actual);
    }
}
