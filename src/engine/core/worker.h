/// A thread of its own for work that one other thread hands it, a piece at a time. The thread
/// lives as long as the worker, so what it allocates stays in one place from piece to piece.
#pragma once

#include <condition_variable>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

namespace engine {

class Worker {
public:
    Worker() = default;
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
    /// Finishes the pieces in hand, if any, and ends the thread.
    ~Worker();

    /// Hands over a piece, which starts once the one before it is done. The future is ready when
    /// it is, and holds what it threw. The thread starts with the first piece.
    std::future<void> Start(std::function<void()> work);

private:
    void Run();

    std::mutex mutex;
    std::condition_variable woken;
    std::packaged_task<void()> next;
    bool isEnding = false;
    std::thread thread;
};

}  // namespace engine
