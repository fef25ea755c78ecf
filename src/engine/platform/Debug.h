#pragma once
// The game's debug log: plain texts at three levels, printed to stderr and capturable by tests.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel : int32_t { Log = 0, Warning = 1, Error = 2 };

struct LogEntry {
    LogLevel level = LogLevel::Log;
    std::string text;
};

class Debug {
public:
    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);

    // While a capture is open every entry is also kept in memory (tests assert on them).
    static void BeginCapture();
    static std::vector<LogEntry> EndCapture();
    static const std::vector<LogEntry>& Captured();
    // Stops printing to stderr (headless runs and tests that expect noise); capture still works.
    static void SetEcho(bool echo);
    static void SetMinEchoLevel(LogLevel level);

private:
    static void Write(LogLevel level, std::string_view text);
};

// Scoped capture for tests: collects every entry written while it lives.
class LogCapture {
public:
    LogCapture() { Debug::BeginCapture(); }
    ~LogCapture() { Debug::EndCapture(); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    const std::vector<LogEntry>& Entries() const { return Debug::Captured(); }
    bool Contains(std::string_view text) const;
    int Count(LogLevel level) const;
};

}  // namespace engine
