/*
 * Sends couples through Encode and Decode and checks that they come back equal, that damaged or
 * foreign codes are refused with the right error, and that couples outside the format give an
 * empty code. Outfit and Dressed make valid couples in memory. Header, AddDoll and Code build
 * payload bytes by hand and pass them to Wrap, which lets the tests give Decode contents that
 * Encode refuses to write. The byte layout is therefore written out a second time here, and a
 * format change has to be made in these helpers too.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "game/data/ShareCode.h"

namespace {

using ShareCode::Couple;
using ShareCode::Error;

// 23 categories from a list of (category, number); the rest empty.
std::string Outfit(std::initializer_list<std::pair<int, int>> items) {
    // Category c owns the characters at 2c and 2c + 1, and a pair of blanks means that nothing is
    // worn there.
    std::string code(2 * Configs::ITEM_TYPE_COUNT, ' ');
    for (const auto& [category, number] : items) {
        // Numbers must stay within 0 to 99: {3, 12} puts '1' at index 6 and '2' at index 7, while
        // 100 would give ':' as its first character.
        code[2 * static_cast<size_t>(category)] = static_cast<char>('0' + number / 10);
        code[2 * static_cast<size_t>(category) + 1] = static_cast<char>('0' + number % 10);
    }
    return code;
}

// The base couple for most tests. The girl's {20, 0} is written "00", a worn item numbered zero,
// which must not come back as a blank pair. An alpha of 0.37f has no exact binary form, so
// rounding on the way would show up.
Couple Dressed() {
    Couple c;
    c.girl = Outfit({{0, 1}, {1, 3}, {3, 12}, {4, 12}, {10, 7}, {19, 4}, {20, 0}, {22, 2}});
    c.boy = Outfit({{0, 2}, {1, 1}, {3, 5}, {10, 11}, {16, 3}});
    c.filter = FilterColor::Purple;
    c.filterAlpha = 0.37f;
    c.flip = -1;
    return c;
}

// One doll's part of a payload as the reader expects it: the category mask, the numbers, the
// colour text.
void AddDoll(std::vector<uint8_t>& out, uint32_t mask, const std::vector<uint8_t>& numbers,
             const std::string& colours) {
    // Bit n of the mask stands for category n, lowest byte first: 1u << 23 is written 00 00 80.
    // Bits from 24 up are dropped.
    out.push_back(static_cast<uint8_t>(mask));
    out.push_back(static_cast<uint8_t>(mask >> 8));
    out.push_back(static_cast<uint8_t>(mask >> 16));
    out.insert(out.end(), numbers.begin(), numbers.end());
    // The length takes one byte, so a text of 256 characters would be announced as 0.
    out.push_back(static_cast<uint8_t>(colours.size()));
    out.insert(out.end(), colours.begin(), colours.end());
}

// The flags byte, then the bit pattern of the alpha with its lowest byte first: 0.5f is 0x3F000000
// and gives 00 00 00 3F. Copying the bits lets NaN and out-of-range values through unchanged.
std::vector<uint8_t> Header(uint8_t flags, float alpha) {
    std::vector<uint8_t> out{flags};
    const auto bits = std::bit_cast<uint32_t>(alpha);
    for (int s = 0; s < 32; s += 8) out.push_back(static_cast<uint8_t>(bits >> s));
    return out;
}

// A payload with one item in the girl's skin and nothing for the boy, with the given changes.
std::string Code(uint8_t flags = 0, float alpha = 0.5f, uint32_t girlMask = 1,
                 std::vector<uint8_t> girlNumbers = {1}, const std::string& colours = "",
                 std::vector<uint8_t> tail = {}) {
    std::vector<uint8_t> payload = Header(flags, alpha);
    AddDoll(payload, girlMask, girlNumbers, colours);
    AddDoll(payload, 0, {}, "");
    // The tail goes in before Wrap, so it counts as payload and not as characters added behind a
    // finished code.
    payload.insert(payload.end(), tail.begin(), tail.end());
    return ShareCode::Wrap(payload);
}

TEST(ShareCode, ChecksumIsTheStandardCrc32) {
    // These nine digits are the customary check input for CRC-32, with a published result. A round
    // trip would not notice a wrong sum that both directions compute alike.
    const std::string check = "123456789";
    EXPECT_EQ(ShareCode::Crc32(reinterpret_cast<const uint8_t*>(check.data()), check.size()),
              0xCBF43926u);
}

TEST(ShareCode, CouplesComeBackExactly) {
    Couple nothing;
    // Blank pairs, not an empty string: decoding gives back every category, so an empty outfit
    // code would not compare equal.
    nothing.girl = Outfit({});
    nothing.boy = Outfit({});
    Couple coloured = Dressed();
    coloured.girlColours = "hair:3,outfit:7";
    coloured.boyColours = "outfit:1";
    coloured.filter = FilterColor::None;
    coloured.filterAlpha = 0;
    coloured.flip = 1;
    Couple longest = Dressed();
    // '~' and '!' are the two ends of printable ASCII without the blank, here at the greatest
    // length allowed.
    longest.girlColours.assign(ShareCode::kMaxColourText, '~');
    longest.boyColours.assign(ShareCode::kMaxColourText, '!');
    Couple full;
    // The girl wears 99 down to 77 and the boy 00 up to 22. Numbers below 10 need the leading
    // zero, or the later pairs would shift by one character.
    for (int c = 0; c < Configs::ITEM_TYPE_COUNT; ++c) {
        full.girl += std::to_string(99 - c);
        full.boy += c < 10 ? "0" + std::to_string(c) : std::to_string(c);
    }
    full.filter = FilterColor::Red;
    full.filterAlpha = 1;
    for (const Couple& couple : {Dressed(), nothing, coloured, longest, full}) {
        const std::string code = ShareCode::Encode(couple);
        ASSERT_FALSE(code.empty()) << couple.girl;
        EXPECT_TRUE(code.starts_with("SD1-")) << code;
        // I, L, O and U are missing from the alphabet. The refused code with a "U" further down
        // relies on that.
        EXPECT_EQ(code.find_first_not_of("SD1-0123456789ABCDEFGHJKMNPQRSTVWXYZ"), std::string::npos)
            << code;
        const ShareCode::Decoded back = ShareCode::Decode(code);
        EXPECT_EQ(back.error, Error::None) << code;
        EXPECT_EQ(back.couple, couple) << code;
    }
    // Short enough to send in a chat line: a couple dressed in every category, without colours.
    EXPECT_LE(ShareCode::Encode(full).size(), 110u);
}

TEST(ShareCode, AShorterOutfitCodeComesBackWithEveryCategory) {
    Couple couple = Dressed();
    // Covers categories 0 and 1 alone. The decoded code is padded with blanks to full length, so
    // it is compared with Outfit and not with the input.
    couple.boy = "0102";
    const ShareCode::Decoded back = ShareCode::Decode(ShareCode::Encode(couple));
    ASSERT_EQ(back.error, Error::None);
    EXPECT_EQ(back.couple.boy, Outfit({{0, 1}, {1, 2}}));
}

TEST(ShareCode, ReadsLowerCaseAndBlanksAround) {
    const std::string code = ShareCode::Encode(Dressed());
    std::string lower = code;
    // The cast matters because tolower is undefined for a negative char. The prefix is lowered
    // along with the rest.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const std::string& text : {lower, "  " + code + "\r\n", "\t" + lower + " "}) {
        const ShareCode::Decoded back = ShareCode::Decode(text);
        EXPECT_EQ(back.error, Error::None) << text;
        EXPECT_EQ(back.couple, Dressed()) << text;
    }
}

TEST(ShareCode, BadCodesAreRefusedWithTheirReason) {
    const std::string good = ShareCode::Encode(Dressed());
    ASSERT_EQ(ShareCode::Decode(good).error, Error::None);
    const std::string payload = good.substr(4);
    std::string oneCharChanged = good;
    // Picks whichever letter differs from the present one, so the text is sure to change.
    oneCharChanged[12] = oneCharChanged[12] == 'A' ? 'B' : 'A';
    std::string swapped = good;
    std::swap(swapped[8], swapped[9]);
    // If characters 8 and 9 were equal, the swap would change nothing and its case below would
    // hold an intact code. Changing Dressed can trigger this.
    ASSERT_NE(swapped, good);
    struct Case {
        const char* what;
        std::string text;
        Error error;
    };
    // Length is judged first: 100000 letters without a prefix give TooLong, not Foreign, and
    // trailing blanks count towards it. The filter starts at bit 1 of the flags, hence 5 << 1.
    // Mask 3 without numbers runs dry: five bytes follow it, two are taken as numbers and one as
    // the colour length, and two remain for the boy's three mask bytes.
    const Case cases[] = {
        {"empty", "", Error::Empty},
        {"only blanks", " \t\r\n ", Error::Empty},
        {"cut by one character", good.substr(0, good.size() - 1), Error::Damaged},
        {"cut in half", good.substr(0, good.size() / 2), Error::Damaged},
        {"a character more", good + "A", Error::Damaged},
        {"the prefix alone", "SD1-", Error::Damaged},
        {"a character changed", oneCharChanged, Error::Damaged},
        {"two characters swapped", swapped, Error::Damaged},
        {"a letter we never write", good.substr(0, 10) + "U" + good.substr(11), Error::Damaged},
        {"a blank inside", good.substr(0, 10) + " " + good.substr(10), Error::Damaged},
        {"another game's prefix", "XY1-" + payload, Error::Foreign},
        {"a web address", "https://example.org/couple", Error::Foreign},
        {"a word", "hello", Error::Foreign},
        {"one letter", "S", Error::Foreign},
        {"no version", "SD-" + payload, Error::Foreign},
        {"a version that is no number", "SDX-" + payload, Error::Foreign},
        {"no dash", "SD1" + payload, Error::Foreign},
        {"a later version", "SD2-" + payload, Error::NewerVersion},
        {"a much later version", "SD10-" + payload, Error::NewerVersion},
        {"version zero", "SD0-" + payload, Error::Damaged},
        {"an item number past 99", Code(0, 0.5f, 1, {100}), Error::Damaged},
        {"an item number of 255", Code(0, 0.5f, 1, {255}), Error::Damaged},
        {"a 24th category", Code(0, 0.5f, 1u << 23, {1}), Error::Damaged},
        {"fewer numbers than categories", Code(0, 0.5f, 3, {}), Error::Damaged},
        {"a filter past the last", Code(5 << 1), Error::Damaged},
        {"unknown flags", Code(1 << 5), Error::Damaged},
        {"a filter alpha above 1", Code(0, 1.5f), Error::Damaged},
        {"a negative filter alpha", Code(0, -0.25f), Error::Damaged},
        {"a filter alpha that is no number", Code(0, std::numeric_limits<float>::quiet_NaN()),
         Error::Damaged},
        {"a blank in the colours", Code(0, 0.5f, 1, {1}, "hair 3"), Error::Damaged},
        {"a control character in the colours", Code(0, 0.5f, 1, {1}, "hair\n3"), Error::Damaged},
        {"a byte left over", Code(0, 0.5f, 1, {1}, "", {7}), Error::Damaged},
        {"huge", std::string(100000, 'A'), Error::TooLong},
        {"a code under a huge blank tail", good + std::string(5000, ' '), Error::TooLong},
        {"non-ASCII in the payload", good.substr(0, 8) + "\xc3\xa9" + good.substr(8),
         Error::Damaged},
        {"non-ASCII in the prefix",
         "\xc5\xa0"
         "D1-" +
             payload,
         Error::Foreign},
        {"a zero byte", good.substr(0, 8) + std::string(1, '\0') + good.substr(8), Error::Damaged},
    };
    for (const Case& c : cases) {
        const ShareCode::Decoded decoded = ShareCode::Decode(c.text);
        EXPECT_EQ(decoded.error, c.error) << c.what;
        EXPECT_EQ(decoded.couple, Couple{}) << c.what << ": nothing of a refused code is kept";
        // Compares the characters. EXPECT_NE would compare two addresses and could pass for an
        // empty text.
        EXPECT_STRNE(ShareCode::Describe(decoded.error), "") << c.what;
    }
}

TEST(ShareCode, ABadColourLengthIsRefusedAsWellFromItsOwnCode) {
    // A colour text longer than what is left of the payload.
    std::vector<uint8_t> payload = Header(0, 0.5f);
    AddDoll(payload, 0, {}, "");
    // The boy's part is written by hand because AddDoll takes the length from the text itself.
    // Here the mask is empty and the length promises 40 bytes, but one follows.
    payload.push_back(0);
    payload.push_back(0);
    payload.push_back(0);
    payload.push_back(40);
    payload.push_back('a');
    EXPECT_EQ(ShareCode::Decode(ShareCode::Wrap(payload)).error, Error::Damaged);
    // And a colour text longer than any code carries, whole.
    EXPECT_EQ(
        ShareCode::Decode(Code(0, 0.5f, 1, {1}, std::string(ShareCode::kMaxColourText + 1, 'x')))
            .error,
        Error::Damaged);
}

TEST(ShareCode, CouplesThatCannotBeWrittenGiveNoCode) {
    struct Case {
        const char* what;
        Couple couple;
    };
    std::vector<Case> cases;
    // Each case starts from a fresh Dressed and gets one change, so an empty result can be put
    // down to that change.
    const auto with = [&](const char* what, auto change) {
        Couple c = Dressed();
        change(c);
        cases.push_back({what, c});
    };
    // Index 2 is the first digit of category 1, so "03" becomes "A3".
    with("a letter for an item", [](Couple& c) { c.girl[2] = 'A'; });
    with("half a category", [](Couple& c) { c.boy += "1"; });
    with("a 24th category", [](Couple& c) { c.girl += "01"; });
    with("a blank and a digit", [](Couple& c) { c.girl[0] = ' '; });
    with("a blank in the colours", [](Couple& c) { c.girlColours = "hair 1"; });
    with("non-ASCII colours", [](Couple& c) { c.boyColours = "h\xc3\xa9"; });
    with("colours too long",
         [](Couple& c) { c.girlColours.assign(ShareCode::kMaxColourText + 1, 'a'); });
    with("an alpha above 1", [](Couple& c) { c.filterAlpha = 1.01f; });
    // NaN fails every ordered comparison, so a check written as "below 0 or above 1" would let it
    // pass.
    with("an alpha that is no number",
         [](Couple& c) { c.filterAlpha = std::numeric_limits<float>::quiet_NaN(); });
    with("an unknown filter", [](Couple& c) { c.filter = static_cast<FilterColor>(9); });
    for (const Case& c : cases) {
        EXPECT_EQ(ShareCode::Encode(c.couple), "") << c.what;
    }
}

}  // namespace
