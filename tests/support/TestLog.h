/*
 * Adds a capture sink to the engine's log on construction and removes the same sink on
 * destruction.
 */
#pragma once
#include <memory>

#include "engine/core/Log.h"

namespace testing_support {

// Captures every log line for the lifetime of a test.
class ScopedLogCapture {
  public:
    ScopedLogCapture() : _sink(std::make_shared<engine::CaptureLogSink>()) {
        engine::Log::AddSink(_sink);
    }
    ~ScopedLogCapture() { engine::Log::RemoveSink(_sink); }
    // A copy would share the sink, and the first of the two destroyed would remove it for both.
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;
    const engine::CaptureLogSink& Sink() const { return *_sink; }
    engine::CaptureLogSink& Sink() { return *_sink; }

  private:
    std::shared_ptr<engine::CaptureLogSink> _sink;
};

}  // namespace testing_support
