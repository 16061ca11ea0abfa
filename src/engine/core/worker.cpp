/*
 * One slot passes tasks from the caller to a lazily started thread. The mutex guards the slot and
 * the ending flag, and one condition variable serves both sides, which is why each change wakes
 * all waiters.
 */
#include "engine/core/worker.h"

namespace engine {

Worker::~Worker() {
    {
        const std::lock_guard lock(mutex);
        isEnding = true;
    }
    woken.notify_all();
    if (thread.joinable()) thread.join();
}

std::future<void> Worker::Start(std::function<void()> work) {
    std::packaged_task<void()> task(std::move(work));
    std::future<void> done = task.get_future();
    std::unique_lock lock(mutex);
    woken.wait(lock, [this] { return !next.valid(); });
    next = std::move(task);
    if (!thread.joinable()) thread = std::thread(&Worker::Run, this);
    lock.unlock();
    woken.notify_all();
    return done;
}

void Worker::Run() {
    for (;;) {
        std::unique_lock lock(mutex);
        woken.wait(lock, [this] { return isEnding || next.valid(); });
        // A piece still in the slot is run before the ending flag is obeyed.
        if (!next.valid()) return;
        std::packaged_task<void()> task = std::move(next);
        lock.unlock();
        woken.notify_all();
        task();
    }
}

}  // namespace engine
