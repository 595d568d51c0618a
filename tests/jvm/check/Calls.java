package check;

import java.util.ArrayList;
import java.util.List;

/** What has reached the host's classes, each as "method(arguments)". */
public final class Calls {
    private static final List<String> calls = new ArrayList<>();

    public static void record(String method, String... arguments) {
        calls.add(method + "(" + String.join(", ", arguments) + ")");
    }

    static List<String> take() {
        List<String> taken = List.copyOf(calls);
        calls.clear();
        return taken;
    }
}
