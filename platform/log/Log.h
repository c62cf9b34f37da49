#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogKind { Info, Warning, Error };

struct LogLine {
    LogKind kind;
    std::string text;
};

/// The engine's log: plain text lines. Lines go to stderr unless a sink is installed.
void Log(std::string_view text);
void LogWarning(std::string_view text);
void LogError(std::string_view text);

/// Replaces where lines go; pass nullptr to restore stderr. Returns the previous sink.
using LogSink = std::function<void(const LogLine&)>;
LogSink SetLogSink(LogSink sink);

/// Collects every line logged while it lives (tests read `lines`). Restores the previous sink.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> lines;
    bool Contains(std::string_view fragment) const;
    int Count(std::string_view fragment) const;

private:
    LogSink previous_;
};

}  // namespace platform
