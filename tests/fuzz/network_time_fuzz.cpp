// The world clock's answer, served on loopback. An answer is taken only if it holds a date, and
// then the game's clock is that date; any other leaves the clock as it was.

#include "foundation/time/date_time_utc_request_manager.h"
#include "fuzz/fuzz_run.h"
#include "support/loopback_server.h"
#include "support/spawn.h"

namespace {

using namespace engine;
using foundation::DateTimeUTCRequestManager;
using namespace std::chrono_literals;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static support::LoopbackServer server;
    server.Serve("/api/json/est/now", {std::string(fuzz::TextOf(data, size))});

    fuzz::FuzzRun run;
    // The manager refuses an answer without a date by throwing, and logs that itself.
    run.AllowException("The world clock's answer holds no date");
    run.Start();
    const DateTime before = UtcNow();
    int announcements = 0;
    DateTimeUTCRequestManager::onSendDate->Add([&] { ++announcements; });
    support::Spawn<DateTimeUTCRequestManager>([](DateTimeUTCRequestManager& requester) {
        requester.url = server.Url("/api/json/est/now");
    });
    run.Step(2);
    run.AwaitNetwork();

    const bool isLoaded = *DateTimeUTCRequestManager::IsLoadedConfig;
    fuzz::Expect(announcements == (isLoaded ? 1 : 0));
    // The device's clock runs on in real time, so "as it was" allows a few seconds.
    if (!isLoaded) fuzz::Expect(DateTimeUTCRequestManager::CurrentDateTime() - before < 10s);
    return 0;
}
