package com.orra.nexagdpr;

import probe.Probe;

public final class NexaGDPR {
    private static JavaMessageHandler handler;

    public static void send(String name, String data) throws InterruptedException {
        Probe.onAnotherThread(() -> handler.onMessage(name, data));
    }

    public static void showPolicyContent() { Probe.note(); }
    public static void showRegisterPolicyContent() { Probe.note(); }
    public static void acceptBasePolicy() { Probe.note(); }
    public static void acceptRegisterPolicy() { Probe.note(); }
    public static String getPrivacyUrl() { Probe.note(); return "getPrivacyUrl"; }
    public static String getTosUrl() { Probe.note(); return "getTosUrl"; }
    public static String getBaseText() { Probe.note(); return "getBaseText"; }
    public static String getRegisterText() { Probe.note(); return "getRegisterText"; }
    public static boolean isPolicyReady() { Probe.note(); return true; }
    public static boolean isBasePolicyRequired() { Probe.note(); return true; }
    public static boolean isRegisterPolicyRequired() { Probe.note(); return true; }
    public static boolean isBasePolicyAccepted() { Probe.note(); return true; }
    public static boolean isRegisterPolicyAccepted() { Probe.note(); return true; }

    public static void setDelegateHandler(JavaMessageHandler given) { handler = given; }
    public static String getEulaUrl() { throw new IllegalStateException("no licence"); }
}
