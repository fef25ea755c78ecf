/*
 * Routes the log calls through Write, which stores the entry while a capture is open and prints it
 * to stderr when echo and the level allow. All of it shares one process-wide state without a lock,
 * so calls must not overlap between threads. LogCapture reads the live list in that state and
 * holds no copy of its own.
 */
#include "engine/platform/Debug.h"

#include <cstdio>

namespace engine {

namespace {
struct LogState {
    bool echo = true;
    LogLevel minEcho = LogLevel::Log;
    int captureDepth = 0;
    std::vector<LogEntry> captured;
};
LogState& State() {
    static LogState state;
    return state;
}
const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "[warning] ";
        case LogLevel::Error: return "[error] ";
        default: return "";
    }
}
}  // namespace

void Debug::Log(std::string_view text) { Write(LogLevel::Log, text); }
void Debug::LogWarning(std::string_view text) { Write(LogLevel::Warning, text); }
void Debug::LogError(std::string_view text) { Write(LogLevel::Error, text); }

void Debug::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    if (s.captureDepth > 0) s.captured.push_back({level, std::string(text)});
    if (s.echo && level >= s.minEcho) {
        // A string_view need not end in a null character, so its length is passed as the
        // precision.
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
    }
}

void Debug::BeginCapture() {
    LogState& s = State();
    // Only the outermost capture clears the list, so a nested one also sees entries logged before
    // it began.
    if (s.captureDepth++ == 0) s.captured.clear();
}

std::vector<LogEntry> Debug::EndCapture() {
    LogState& s = State();
    // Copied first, since closing the outermost capture empties the list.
    std::vector<LogEntry> out = s.captured;
    if (s.captureDepth > 0 && --s.captureDepth == 0) s.captured.clear();
    return out;
}

const std::vector<LogEntry>& Debug::Captured() { return State().captured; }
void Debug::SetEcho(bool echo) { State().echo = echo; }
void Debug::SetMinEchoLevel(LogLevel level) { State().minEcho = level; }

bool LogCapture::Contains(std::string_view text) const {
    for (const LogEntry& e : Entries())
        if (e.text.find(text) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(LogLevel level) const {
    int n = 0;
    for (const LogEntry& e : Entries())
        if (e.level == level) ++n;
    return n;
}

}  // namespace engine
