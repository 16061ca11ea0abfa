package probe;

import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.List;
import java.util.Map;

/** What the test plug-ins have been asked, and a way to make them send messages. */
public final class Probe {
    private static final StringBuilder calls = new StringBuilder();
    private static final List<WeakReference<Object>> received = new ArrayList<>();

    public static void note(Object... arguments) {
        calls.append(new Throwable().getStackTrace()[1].getMethodName());
        for (Object argument : arguments) {
            calls.append(' ').append(argument);
            if (argument instanceof String || argument instanceof Map) watch(argument);
            if (argument instanceof Map) ((Map<?, ?>) argument).values().forEach(Probe::watch);
        }
        calls.append('\n');
    }

    public static String takeCalls() {
        String taken = calls.toString();
        calls.setLength(0);
        return taken;
    }

    /** How many of the texts and maps that ever arrived are still held by somebody. */
    public static String survivors() {
        System.gc();
        return "" + received.stream().filter(reference -> reference.get() != null).count();
    }

    public static void onAnotherThread(Runnable work) throws InterruptedException {
        Thread thread = new Thread(work);
        thread.start();
        thread.join();
    }

    private static void watch(Object object) { received.add(new WeakReference<>(object)); }
}
