// The dates that the game reads from outside: the stored day of the free bonus, the release dates
// of the remote configuration, the dates of the log and the world clock's ISO dates. A date that is
// accepted must be a real one, written back the same way, and safe to count with.
#include <string>

#include "engine/platform/dates.h"
#include "fuzz/fuzz_run.h"

namespace {

using namespace engine;
using namespace std::chrono_literals;

/// How far the free bonus's timer counts, as it shows it.
void Count(DateTime date) {
    const DateTime now = DateTime(std::chrono::sys_days(std::chrono::year(2030) / 1 / 1));
    const TimeSpan left = date - now;
    FormatTimeSpan(left, "mm:ss");
    FormatTimeSpan(left, "dd:hh:mm:ss.fff");
    (void)(left / 1h);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::TextOf(data, size);
    for (const char* format : {"%FT%T", "%m/%d/%Y %H:%M", "%m/%d/%Y %H:%M:%S"}) {
        const auto date = ParseDate(text, format);
        if (!date) continue;
        Count(*date);
        const std::string written = FormatDate(*date, format);
        const auto again = ParseDate(written, format);
        fuzz::Expect(again && std::chrono::floor<std::chrono::seconds>(*again) ==
                                  std::chrono::floor<std::chrono::seconds>(*date));
    }
    if (const auto date = ParseIsoDate(text)) {
        Count(*date);
        fuzz::Expect(ParseIsoDate(FormatDate(*date, "%FT%TZ")).has_value());
    }
    return 0;
}
