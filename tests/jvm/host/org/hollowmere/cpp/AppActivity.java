package org.hollowmere.cpp;

import check.Calls;
import org.hollowmere.lib.HollowmereActivity;

public class AppActivity extends HollowmereActivity {
    public static AppActivity showMore() { return heard("showMore"); }
    public static AppActivity hideMore() { return heard("hideMore"); }
    public static AppActivity mainScreenTrue() { return heard("mainScreenTrue"); }
    public static AppActivity mainScreenFalse() { return heard("mainScreenFalse"); }
    public static AppActivity getInstance() { return heard("getInstance"); }
    public static void call_multilang(String id) { Calls.record("call_multilang", id); }

    private static AppActivity heard(String method) {
        Calls.record(method);
        return new AppActivity();
    }
}
