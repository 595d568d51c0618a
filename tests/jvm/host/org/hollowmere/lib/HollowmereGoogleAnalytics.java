package org.hollowmere.lib;

import check.Calls;

public class HollowmereGoogleAnalytics {
    public static void setTrackerWithTrackingId(String id) { Calls.record("setTrackerWithTrackingId", id); }
    public static void sendScreen(String name) { Calls.record("sendScreen", name); }
}
