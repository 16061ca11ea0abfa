/*
 * Builds each log line, adds a trace from the scopes that are open, and hands it to the sink first
 * and the feed second. The scopes form a linked list through their `outer` pointers, and its head
 * sits in the per-run state beside the sink and the feed. They must therefore close in the reverse
 * order of opening.
 */
#include "engine/core/log.h"

#include <cstdio>

#include "engine/core/per_run.h"

namespace engine {
namespace {

struct LogState {
    LogSink sink = Log::WriteToStandardError;
    Event<const LogLine&> feed;
    bool isFeeding = false;
    const Log::Scope* innermost = nullptr;
};
PerRun<LogState> state;

std::string_view Label(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "";
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Exception: return "exception: ";
        default: return "error: ";
    }
}

}  // namespace

void LogCurrentException() {
    try {
        // Rethrows to learn the type, so this may only be called while an exception is being
        // handled; otherwise `throw;` ends the program.
        throw;
    } catch (const std::exception& exception) {
        Log::Exception(exception);
    } catch (...) {
        Log::Write(LogLevel::Exception, "Something was thrown that is not an exception");
    }
}

void Log::Exception(const std::exception& exception) {
    Write(LogLevel::Exception, exception.what());
}

void Log::Write(LogLevel level, std::string text) {
    LogLine line{level, std::move(text), {}};
    // Runs from the innermost scope outwards, one line of trace for each.
    for (const Scope* scope = state->innermost; scope; scope = scope->outer) {
        if (!line.trace.empty()) line.trace += '\n';
        line.trace += "  in " + scope->describe(scope->subject);
    }
    state->sink(line);
    // A listener that writes a line comes back here with the flag already set. Its line reaches
    // the sink but not the feed, which would otherwise call the listener again without end.
    if (std::exchange(state->isFeeding, true)) return;
    state->feed.Raise(line);
    state->isFeeding = false;
}

Event<const LogLine&>& Log::Feed() {
    return state->feed;
}

void Log::SetSink(LogSink sink) {
    state->sink = std::move(sink);
}

void Log::WriteToStandardError(const LogLine& line) {
    std::string text = fmt::format("{}{}\n", Label(line.level), line.text);
    // For other levels the trace is left out here, though the feed's listeners still receive it.
    if (line.level == LogLevel::Exception && !line.trace.empty()) text += line.trace + '\n';
    std::fputs(text.c_str(), stderr);
}

Log::Scope::Scope(Describe describe, const void* subject)
    : describe(describe), subject(subject), outer(std::exchange(state->innermost, this)) {}

Log::Scope::~Scope() {
    state->innermost = outer;
}

}  // namespace engine
