package com.orra.nexakiomanager;

public interface NexaInternalContentProtocol {
    boolean shouldShowInternalContentWithID(String contentID, String options);
}
