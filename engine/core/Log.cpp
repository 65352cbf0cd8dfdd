/*
 * Sends log lines to a process-wide list of sinks that write to the console, to a file or to
 * memory. Log::Write drops lines below the minimum level and passes the rest to the sinks in the
 * order they were added. The list shares ownership of its sinks until they are removed.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {

struct LogState {
    std::vector<std::shared_ptr<LogSink>> sinks;
    LogLevel minLevel = LogLevel::Info;
};

LogState& State() {
    // Built on first use, so logging works even from the initialisers of other static objects.
    static LogState state;
    return state;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

void ConsoleLogSink::Write(LogLevel level, std::string_view line) {
    std::FILE* out = level >= LogLevel::Warning ? stderr : stdout;
    // The precision argument is needed because a string_view need not end in a null character.
    std::fprintf(out, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(line.size()),
                 line.data());
}

// Appends to an existing file. If opening fails, the handle stays null and Write does nothing.
FileLogSink::FileLogSink(const std::string& path) : _file(std::fopen(path.c_str(), "a")) {}

FileLogSink::~FileLogSink() {
    if (_file) std::fclose(_file);
}

void FileLogSink::Write(LogLevel level, std::string_view line) {
    if (!_file) return;
    std::fprintf(_file, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(line.size()),
                 line.data());
    // Flushed per line so that the last lines survive a crash.
    std::fflush(_file);
}

void CaptureLogSink::Write(LogLevel level, std::string_view line) {
    _entries.push_back({level, std::string(line)});
}

bool CaptureLogSink::Contains(std::string_view fragment) const {
    return Count(fragment) > 0;
}

size_t CaptureLogSink::Count(std::string_view fragment) const {
    // Counts lines, not occurrences: a line holding the fragment twice counts once.
    return static_cast<size_t>(std::count_if(_entries.begin(), _entries.end(), [&](const Entry& e) {
        return e.line.find(fragment) != std::string::npos;
    }));
}

void Log::AddSink(std::shared_ptr<LogSink> sink) {
    State().sinks.push_back(std::move(sink));
}

void Log::RemoveSink(const std::shared_ptr<LogSink>& sink) {
    auto& sinks = State().sinks;
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

void Log::ClearSinks() {
    State().sinks.clear();
}
void Log::SetMinLevel(LogLevel level) {
    State().minLevel = level;
}
LogLevel Log::MinLevel() {
    return State().minLevel;
}

void Log::Write(LogLevel level, std::string_view line) {
    LogState& state = State();
    if (level < state.minLevel) return;
    // A sink must not add or remove sinks from its Write, as that would invalidate this loop.
    for (const auto& sink : state.sinks) sink->Write(level, line);
}

}  // namespace engine
