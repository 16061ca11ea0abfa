/// The window's side of input: SDL's events become ours, and the cursor obeys the lock.
#pragma once

union SDL_Event;

namespace engine {

/// Feeds `Input` what the event means, if anything.
void FeedSdlEvent(const SDL_Event& event);

/// Makes the real cursor follow `Input::IsCursorLocked`. Call it before pumping the events.
void ApplyCursorLock();

}  // namespace engine
