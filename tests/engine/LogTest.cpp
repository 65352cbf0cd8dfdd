/*
 * Captures the log with Info as the minimum level and checks that the Debug line is dropped while
 * the two higher ones arrive in the order written.
 */
#include <gtest/gtest.h>

#include "tests/support/TestLog.h"

TEST(Log, DropsLinesBelowTheMinimumLevelAndKeepsOrder) {
    testing_support::ScopedLogCapture capture;
    engine::Log::SetMinLevel(engine::LogLevel::Info);
    engine::Log::Debug("hidden");
    engine::Log::Info("first");
    engine::Log::Error("second");
    ASSERT_EQ(capture.Sink().Entries().size(), 2u);
    EXPECT_EQ(capture.Sink().Entries()[0].line, "first");
    EXPECT_EQ(capture.Sink().Entries()[1].level, engine::LogLevel::Error);
    EXPECT_FALSE(capture.Sink().Contains("hidden"));
}
