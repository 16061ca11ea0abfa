package com.orra.nexagdpr;

public interface JavaMessageHandler {
    void onMessage(String name, String data);
}
