package com.orra.nexakiomanager;

public interface JavaMessageHandler {
    void onMessage(String name, String data);
}
