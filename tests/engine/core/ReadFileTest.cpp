/*
 * Writes small files to the test world's data folder and reads them back into a string and a byte
 * vector.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/ReadFile.h"
#include "tests/support/TestWorld.h"

namespace {

TEST(ReadFile, ReadsWholeFilesAsTheyAreAndSaysWhenItCannot) {
    testing_support::TestWorld world;
    const auto dir = world.DataDir();
    // The explicit length keeps the NUL in the middle; 19 also takes in the literal's closing NUL
    // as the last byte.
    const std::string content("line one\r\n\0binary\xff", 19);
    std::ofstream(dir / "a.bin", std::ios::binary) << content;
    std::ofstream(dir / "empty.txt", std::ios::binary);

    std::string text = "stale";
    ASSERT_TRUE(engine::ReadFile(dir / "a.bin", text));
    EXPECT_EQ(text, content) << "no newline or NUL is changed";
    std::vector<uint8_t> bytes{1, 2};
    ASSERT_TRUE(engine::ReadFile(dir / "a.bin", bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), content);

    EXPECT_TRUE(engine::ReadFile(dir / "empty.txt", text));
    EXPECT_TRUE(text.empty());
    // Old content in the output shows that a failed read clears it.
    text = "stale";
    EXPECT_FALSE(engine::ReadFile(dir / "missing.txt", text));
    EXPECT_TRUE(text.empty());
    EXPECT_FALSE(engine::ReadFile(dir, bytes)) << "a folder is not a file";
    EXPECT_TRUE(bytes.empty());
}

}  // namespace
