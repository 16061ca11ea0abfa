package com.orra.nexakiomanager;

import probe.Probe;

public final class NexaKioManager {
    private static JavaMessageHandler handler;

    public static void send(String name, String data) throws InterruptedException {
        Probe.onAnotherThread(() -> handler.onMessage(name, data));
    }

    public static void presentStandardBannerWithParameters(String a) { Probe.note(a); }
    public static boolean isContentReadyForEventWithName(String a, String b) { Probe.note(a, b); return true; }
    public static void dismissStandardBanner() { Probe.note(); }
    public static boolean isRewardedVideoReadyToShow() { Probe.note(); return true; }
    public static void closeInternalContent() { Probe.note(); }

    private static NexaInternalContentProtocol content;

    public static void setDelegateHandler(JavaMessageHandler given, Object activity) { handler = given; }
    public static void setInternalContent(NexaInternalContentProtocol given) { content = given; }

    public static void ask() throws InterruptedException {
        Probe.onAnotherThread(() -> Probe.note(content.shouldShowInternalContentWithID("7", null)));
    }
}
