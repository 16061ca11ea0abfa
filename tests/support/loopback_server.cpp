/*
 * Serves canned answers from a background thread and records each GET or POST that arrives. The
 * test's thread fills in answers and reads requests while handlers run, so both sides go through
 * one mutex. Stopping wakes the hanging handlers, then stops the server and joins its thread.
 */
#include "support/loopback_server.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include <httplib.h>

namespace support {

struct LoopbackServer::State {
    httplib::Server server;
    int port = 0;
    std::thread thread;

    std::mutex mutex;
    std::condition_variable stopping;
    bool isStopping = false;
    std::map<std::string, Answer> answers;
    std::vector<Request> requests;

    void Handle(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        // Recorded before the answer is chosen, so requests that hang or end in 404 are listed as
        // well. The target keeps its query, while the lookup below goes by the bare path: "/a?x=1"
        // gets the answer for "/a".
        requests.push_back({request.method,
                            request.target,
                            {request.headers.begin(), request.headers.end()},
                            request.body});
        // A copy, because waiting below releases the mutex and `Serve` may replace the entry
        // meanwhile.
        const Answer answer =
            answers.contains(request.path) ? answers[request.path] : Answer{"", 404};
        if (answer.hangs) stopping.wait(lock, [this] { return isStopping; });
        response.status = answer.status;
        response.set_content(answer.body, "text/plain");
    }
};

LoopbackServer::LoopbackServer() : state(std::make_unique<State>()) {
    const auto handle = std::bind_front(&State::Handle, state.get());
    state->server.Get(".*", handle).Post(".*", handle);
    state->port = state->server.bind_to_any_port("127.0.0.1");
    if (state->port < 0) throw std::runtime_error("No loopback port is free");
    state->thread = std::thread([this] { state->server.listen_after_bind(); });
    // Stopping a server that is not running yet would be lost on it.
    while (!state->server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    Stop();
}

std::string LoopbackServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(state->port) + path;
}

void LoopbackServer::Serve(const std::string& path, Answer answer) {
    const std::lock_guard lock(state->mutex);
    state->answers[path] = std::move(answer);
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::lock_guard lock(state->mutex);
    return state->requests;
}

void LoopbackServer::Stop() {
    // Makes a second call harmless, as when the destructor follows an explicit `Stop`.
    if (!state->thread.joinable()) return;
    {
        const std::lock_guard lock(state->mutex);
        state->isStopping = true;
    }
    // Has to come before the join, which would otherwise wait forever for a handler that hangs.
    state->stopping.notify_all();
    state->server.stop();
    state->thread.join();
}

}  // namespace support
