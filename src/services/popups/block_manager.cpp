/*
 * Turns a block request into an "on" event, a wait in real time and an "off" event. A new request
 * restarts the wait without an "off" in between, and disabling the component ends a running block
 * early.
 */
#include "services/popups/block_manager.h"

namespace services {

using namespace engine;

void BlockManager::OnEnabled() {
    OnCallBlockOnDuration->Add(*this, &BlockManager::ActivateBlockTimed);
}

void BlockManager::OnDisabled() {
    OnCallBlockOnDuration->Remove(*this);
    StopRoutines();
    EndBlock();
}

void BlockManager::ActivateBlockTimed() {
    StopRoutines();
    Run(ShowBlock());
}

Routine BlockManager::ShowBlock() {
    isBlocking = true;
    ActivateBlock(true);
    co_await RealSeconds(duration);
    EndBlock();
}

void BlockManager::EndBlock() {
    // The flag is cleared as it is read, so a block is ended once, and disabling an idle component
    // raises nothing.
    if (std::exchange(isBlocking, false)) ActivateBlock(false);
}

}  // namespace services
