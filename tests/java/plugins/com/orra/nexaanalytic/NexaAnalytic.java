package com.orra.nexaanalytic;

import probe.Probe;

public final class NexaAnalytic {
    public static void logEvent(String a) { Probe.note(a); }
    public static void logEventWithData(String a, java.util.HashMap<String, String> b) { Probe.note(a, b); }
    public static void setCustomData(java.util.HashMap<String, String> a) { Probe.note(a); }
    public static void logRevenue(String a, float b, int c) { Probe.note(a, b, c); }
    public static void logRevenueWithData(String a, float b, int c, String d, String e, java.util.HashMap<String, String> f) { Probe.note(a, b, c, d, e, f); }
    public static void setUserProperty(String a, String b) { Probe.note(a, b); }
    public static void setOnceUserProperty(String a, String b) { Probe.note(a, b); }
    public static void unsetUserProperty(String a) { Probe.note(a); }
    public static void addUserProperty(String a, int b) { Probe.note(a, b); }
    public static void appendUserProperty(String a, String b) { Probe.note(a, b); }
    public static void prependUserProperty(String a, String b) { Probe.note(a, b); }
    public static void setUserProperties(String a) { Probe.note(a); }
    public static void applyUserProperties() { Probe.note(); }
    public static void clearUserProperties() { Probe.note(); }
}
