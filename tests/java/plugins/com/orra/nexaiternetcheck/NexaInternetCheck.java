package com.orra.nexaiternetcheck;

import probe.Probe;

public final class NexaInternetCheck {
    private static JavaMessageHandler handler;

    public static void send(String name, String data) throws InterruptedException {
        Probe.onAnotherThread(() -> handler.onMessage(name, data));
    }

    public static void checkInternetAccess() { Probe.note(); }
    public static void checkInternetAccess(String a) { Probe.note(a); }
    public static void startInternetChecking(String a, int b) { Probe.note(a, b); }
    public static void stopInternetChecking() { Probe.note(); }

    public static void setDelegateHandler(JavaMessageHandler given) { handler = given; }
}
