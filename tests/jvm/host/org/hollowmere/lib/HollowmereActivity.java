package org.hollowmere.lib;

import check.Calls;

public class HollowmereActivity {
    public static void showInterstitialAd() { Calls.record("showInterstitialAd"); }
    public static void showMessageBox(String text, String title) { Calls.record("showMessageBox", text, title); }
}
