/*
 * Routes every log line through one process-wide sink, or to stderr with a severity prefix while
 * that sink is empty. A capture swaps its own sink in and puts the earlier one back on
 * destruction, so overlapping captures must end in reverse order of creation.
 */
#include "platform/log/Log.h"

#include <cstdio>
#include <utility>

namespace platform {
namespace {

LogSink& Sink() {
    static LogSink sink;
    return sink;
}

void Emit(LogKind kind, std::string_view text) {
    if (auto& sink = Sink()) {
        sink(LogLine{kind, std::string(text)});
        return;
    }
    const char* prefix = kind == LogKind::Error ? "error: " : kind == LogKind::Warning ? "warning: " : "";
    // A string_view need not end in a null, so its length is passed as the precision.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
}

}  // namespace

void Log(std::string_view text) { Emit(LogKind::Info, text); }
void LogWarning(std::string_view text) { Emit(LogKind::Warning, text); }
void LogError(std::string_view text) { Emit(LogKind::Error, text); }

LogSink SetLogSink(LogSink sink) { return std::exchange(Sink(), std::move(sink)); }

LogCapture::LogCapture() {
    previous_ = SetLogSink([this](const LogLine& line) { lines.push_back(line); });
}

LogCapture::~LogCapture() { SetLogSink(std::move(previous_)); }

bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

// Counts matching lines, not occurrences: a line holding the fragment twice adds one.
int LogCapture::Count(std::string_view fragment) const {
    int count = 0;
    for (const auto& line : lines) {
        if (line.text.find(fragment) != std::string::npos) ++count;
    }
    return count;
}

}  // namespace platform
