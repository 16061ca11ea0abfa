/*
 * Keeps the run's Java host and brings a plug-in's calls to the main thread.
 */
#include "engine/java/java.h"

#include "engine/core/guard.h"
#include "engine/core/per_run.h"

namespace engine {
namespace {

PerRun<std::unique_ptr<JavaHost>> current;

}  // namespace

bool JavaProxy::Invoke(const Texts& arguments) const {
    if (mailbox->IsMainThread()) {
        Guarded([&] { listen(arguments); });
    } else {
        // Both the listener and the texts are copied, since the task can outlive this call.
        mailbox->Post(std::bind_front(listen, arguments));
    }
    return answer && answer(arguments);
}

void JavaHost::Install(std::unique_ptr<JavaHost> host) {
    *current = std::move(host);
}

JavaHost& JavaHost::Current() {
    if (!*current) throw JavaError("No Java host is installed");
    return **current;
}

}  // namespace engine
