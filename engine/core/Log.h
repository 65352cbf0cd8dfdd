#pragma once
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

const char* LogLevelName(LogLevel level);

// A destination for log lines: the console, a file, or a capture list in tests.
class LogSink {
  public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view line) = 0;
};

class ConsoleLogSink final : public LogSink {
  public:
    void Write(LogLevel level, std::string_view line) override;
};

class FileLogSink final : public LogSink {
  public:
    explicit FileLogSink(const std::string& path);
    ~FileLogSink() override;
    bool IsOpen() const { return _file != nullptr; }
    void Write(LogLevel level, std::string_view line) override;

  private:
    std::FILE* _file = nullptr;
};

// Keeps every line in memory so tests can assert on what was logged.
class CaptureLogSink final : public LogSink {
  public:
    struct Entry {
        LogLevel level;
        std::string line;
    };
    void Write(LogLevel level, std::string_view line) override;
    const std::vector<Entry>& Entries() const { return _entries; }
    bool Contains(std::string_view fragment) const;
    size_t Count(std::string_view fragment) const;
    void Clear() { _entries.clear(); }

  private:
    std::vector<Entry> _entries;
};

// The process-wide log. Sinks are added and removed by the owner of the run (the executable or
// a test fixture); lines below the minimum level are dropped.
class Log {
  public:
    static void AddSink(std::shared_ptr<LogSink> sink);
    static void RemoveSink(const std::shared_ptr<LogSink>& sink);
    static void ClearSinks();
    static void SetMinLevel(LogLevel level);
    static LogLevel MinLevel();

    static void Write(LogLevel level, std::string_view line);
    static void Debug(std::string_view line) { Write(LogLevel::Debug, line); }
    static void Info(std::string_view line) { Write(LogLevel::Info, line); }
    static void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
    static void Error(std::string_view line) { Write(LogLevel::Error, line); }
};

}  // namespace engine
