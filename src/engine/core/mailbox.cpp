/*
 * Collects work under a lock and runs it on the thread that calls `Deliver`.
 */
#include "engine/core/mailbox.h"

#include "engine/core/guard.h"
#include "engine/core/per_run.h"

namespace engine {
namespace {

PerRun<std::shared_ptr<Mailbox>> mailbox;

}  // namespace

std::shared_ptr<Mailbox> Mailbox::OfThisRun() {
    // The thread that asks first becomes the mailbox's main thread.
    if (!*mailbox) *mailbox = std::make_shared<Mailbox>();
    return *mailbox;
}

void Mailbox::Post(std::function<void()> work) {
    const std::lock_guard lock(mutex);
    waiting.push_back(std::move(work));
}

void Mailbox::Deliver() {
    std::vector<std::function<void()>> arrived;
    {
        const std::lock_guard lock(mutex);
        // Taking the whole list lets the work run unlocked, so it may post again; that waits for
        // the next delivery.
        arrived.swap(waiting);
    }
    for (const auto& work : arrived) Guarded(work);
}

}  // namespace engine
