package org.hollowmere.cpp;

import check.Calls;
import java.lang.ref.WeakReference;
import org.hollowmere.lib.HollowmereActivity;

public class AppActivity extends HollowmereActivity {
    private static WeakReference<AppActivity> lastAnswer = new WeakReference<>(null);

    public static AppActivity showMore() { return heard("showMore"); }
    public static AppActivity hideMore() { return heard("hideMore"); }
    public static AppActivity mainScreenTrue() { return heard("mainScreenTrue"); }
    public static AppActivity mainScreenFalse() { return heard("mainScreenFalse"); }
    public static AppActivity getInstance() { return heard("getInstance"); }
    public static void call_multilang(String id) { Calls.record("call_multilang", id); }

    private static AppActivity heard(String method) {
        Calls.record(method);
        System.gc();
        if (lastAnswer.get() != null) Calls.record("the game still holds the answer before");
        AppActivity answer = new AppActivity();
        lastAnswer = new WeakReference<>(answer);
        return answer;
    }
}
