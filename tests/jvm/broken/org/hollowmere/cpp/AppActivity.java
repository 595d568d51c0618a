package org.hollowmere.cpp;

import check.Calls;

/** The activity of a careless host. It has no showMore at all. */
public class AppActivity {
    public static AppActivity hideMore() { throw new IllegalStateException("no button yet"); }
    public static void call_multilang(String id) { throw new IllegalArgumentException(id); }
    public static void mainScreenTrue() { Calls.record("mainScreenTrue"); }  // the wrong signature

    public static AppActivity mainScreenFalse() {
        Calls.record("mainScreenFalse");
        return null;
    }
}
