/*
 * Checks the UTF-8 validator against a table of byte strings with their expected verdicts, one
 * test per row.
 */
#include "engine/storage/Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Utf8Case {
    // A std::string and not a char pointer, so a row can carry a NUL: "a\0b" is given length 3 and
    // would otherwise stop after the "a".
    std::string bytes;
    bool valid;
};

class Utf8Validity : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Validity, MatchesTheStrictDefinition) {
    EXPECT_EQ(engine::IsValidUtf8(GetParam().bytes), GetParam().valid);
}

// Several rows sit on a boundary. f4 8f bf bf is the last code point, and f4 90 80 80 would be
// U+110000, one past it. c0 af carries the bits of 0x2f in two bytes where one is enough. ed a0 80
// would decode to U+D800, the first surrogate. In c3 28 the lead byte promises a continuation, but
// an ordinary "(" follows.
INSTANTIATE_TEST_SUITE_P(Table, Utf8Validity,
                         testing::Values(Utf8Case{"", true}, Utf8Case{"plain ASCII", true},
                                         Utf8Case{std::string("a\0b", 3), true},
                                         Utf8Case{"caf\xc3\xa9", true},
                                         Utf8Case{"\xe2\x98\x85", true},
                                         Utf8Case{"\xf0\x9f\x92\x96", true},
                                         Utf8Case{"\xf4\x8f\xbf\xbf", true},   // U+10FFFF
                                         Utf8Case{"\xef\xbb\xbf{}", true},     // byte order mark
                                         Utf8Case{"\x80", false},              // stray continuation
                                         Utf8Case{"\xc3", false},              // truncated
                                         Utf8Case{"\xe2\x98", false},          // truncated
                                         Utf8Case{"\xc0\xaf", false},          // overlong '/'
                                         Utf8Case{"\xe0\x80\xaf", false},      // overlong '/'
                                         Utf8Case{"\xed\xa0\x80", false},      // surrogate
                                         Utf8Case{"\xf4\x90\x80\x80", false},  // above U+10FFFF
                                         Utf8Case{"\xf8\x88\x80\x80\x80", false},
                                         Utf8Case{"ok\xff", false}, Utf8Case{"\xc3\x28", false}));

}  // namespace
