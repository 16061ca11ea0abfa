/// How other threads hand work to the main thread.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class Mailbox {
public:
    /// This run's mailbox. Ask on the main thread, then share it with any other: it stays safe to
    /// post to after the run has ended, when nothing is delivered any more.
    static std::shared_ptr<Mailbox> OfThisRun();

    /// From any thread. The work runs at the start of the next frame, in order of arrival.
    void Post(std::function<void()> work);
    bool IsMainThread() const { return std::this_thread::get_id() == mainThread; }

    /// Runs what has arrived. Called by the frame loop.
    void Deliver();

private:
    const std::thread::id mainThread = std::this_thread::get_id();
    std::mutex mutex;
    std::vector<std::function<void()>> waiting;
};

}  // namespace engine
