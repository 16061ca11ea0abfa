package com.orra.nexaiternetcheck;

public interface JavaMessageHandler {
    void onMessage(String name, String data);
}
