/*
 * Pins down the exact text the save writer produces and what the parser accepts. Whole strings are
 * compared, since number form, key order and escapes all matter. The float table sends each value
 * through the writer as a double and as a float, then reads the text back. Values the writer
 * cannot express are replaced and logged, while parse errors come back as an empty result with a
 * message.
 */
#include "engine/storage/SaveJson.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/support/TestLog.h"

namespace {

using engine::SaveJson;
using Json = nlohmann::ordered_json;

struct FloatCase {
    double value;
    const char* text;
};

class SaveJsonFloat : public testing::TestWithParam<FloatCase> {};

TEST_P(SaveJsonFloat, WritesTheGameFloatForm) {
    const FloatCase& c = GetParam();
    EXPECT_EQ(SaveJson::Write(Json(c.value)), c.text);
    // The value a float field holds (nlohmann widens it to double) prints the same.
    EXPECT_EQ(SaveJson::Write(Json(static_cast<float>(c.value))), c.text);
    // And the text reads back as the same float.
    auto back = SaveJson::Parse(c.text);
    ASSERT_TRUE(back.has_value());
    // Compared as floats because the text may have dropped digits: 123456.789 is written as
    // 123456.8.
    EXPECT_EQ(back->get<float>(), std::stof(c.text));
}

// The rows trace the rules: at most seven significant digits, so 16777216 becomes 1.677722E+07.
// Plain notation still holds at 1234567.0 and 0.0001, while 1e7 and 1.5e-5 take an exponent of at
// least two digits. Whole numbers keep ".0" in plain notation but not in exponent form.
INSTANTIATE_TEST_SUITE_P(
    Table, SaveJsonFloat,
    testing::Values(FloatCase{1.0, "1.0"}, FloatCase{0.35, "0.35"}, FloatCase{-1.0, "-1.0"},
                    FloatCase{0.1, "0.1"}, FloatCase{100.0, "100.0"}, FloatCase{0.0, "0.0"},
                    FloatCase{1e7, "1E+07"}, FloatCase{1.5e-5, "1.5E-05"},
                    FloatCase{1e-10, "1E-10"}, FloatCase{123456.789, "123456.8"},
                    FloatCase{1234567.0, "1234567.0"}, FloatCase{0.0001, "0.0001"},
                    FloatCase{16777216.0, "1.677722E+07"}, FloatCase{2.5e-3, "0.0025"},
                    FloatCase{0.3333333333, "0.3333333"}, FloatCase{-273.15, "-273.15"}));

TEST(SaveJson, NonFiniteAndOutOfRangeFloatsBecomeZeroAndAreLogged) {
    // 1e300 is a finite double but exceeds the largest float, about 3.4e38, so it is treated like
    // infinity. The key stays in the object and its value still reads as a float.
    const double cases[] = {std::nan(""), std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity(), 1e300};
    for (double value : cases) {
        testing_support::ScopedLogCapture capture;
        Json object;
        object["gem"] = value;
        EXPECT_EQ(SaveJson::Write(object), "{\"gem\":0.0}") << value;
        EXPECT_TRUE(capture.Sink().Contains("not a finite float")) << value;
    }
}

TEST(SaveJson, WritesCompactlyInInsertionOrder) {
    Json doll;
    doll["DollGirlData"] = "0105";
    doll["DollBoyData"] = "  03";
    doll["DollName"] = "Couple 1";
    doll["DollFilterColor"] = "None";
    doll["DollFilterAlpha"] = 0.35f;
    doll["DollFlip"] = -1.0f;
    Json file;
    file["_listDollGalleryData"] = Json::array({doll});
    file["zeta"] = Json::object();
    // Integers are written without ".0". The last one exceeds 2,147,483,647, so it would be
    // damaged if it passed through a 32-bit int.
    file["alpha"] = Json::array({1, -2, true, false, nullptr, 3000000000LL});

    EXPECT_EQ(SaveJson::Write(file),
              "{\"_listDollGalleryData\":[{\"DollGirlData\":\"0105\",\"DollBoyData\":\"  03\","
              "\"DollName\":\"Couple 1\",\"DollFilterColor\":\"None\",\"DollFilterAlpha\":0.35,"
              "\"DollFlip\":-1.0}],\"zeta\":{},\"alpha\":[1,-2,true,false,null,3000000000]}");
}

TEST(SaveJson, EscapesStringsAndKeepsUtf8) {
    Json value;
    value["quote\"key"] = "line\nbreak\ttab \\ back \x01 \x1f \x7f caf\xc3\xa9 \xe2\x98\x85";
    EXPECT_EQ(SaveJson::Write(value),
              "{\"quote\\\"key\":\"line\\nbreak\\ttab \\\\ back \\u0001 \\u001f \x7f "
              "caf\xc3\xa9 \xe2\x98\x85\"}");
    // Whatever the writer escapes, the reader restores.
    EXPECT_EQ(*SaveJson::Parse(SaveJson::Write(value)), value);
}

TEST(SaveJson, ReplacesInvalidUtf8InStringsAndLogs) {
    testing_support::ScopedLogCapture capture;
    Json value = std::string("ab\xff");
    // The bad byte 0xff becomes U+FFFD, whose UTF-8 form is ef bf bd, so the output stays valid
    // and the text before it survives.
    EXPECT_EQ(SaveJson::Write(value), "\"ab\xef\xbf\xbd\"");
    EXPECT_TRUE(capture.Sink().Contains("not valid UTF-8"));
}

TEST(SaveJson, ParseReportsErrorsWithoutThrowing) {
    // A complete value followed by more text is an error too, as is a string holding a byte that
    // is not UTF-8.
    const char* bad[] = {
        "", "{", "{\"a\":1,}", "[1 2]", "{\"a\":1} trailing", "nul", "\"bad \xff utf8\""};
    for (const char* text : bad) {
        std::string error;
        std::optional<Json> parsed;
        EXPECT_NO_THROW(parsed = SaveJson::Parse(text, &error)) << text;
        EXPECT_FALSE(parsed.has_value()) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    auto good = SaveJson::Parse("{\"b\":1,\"a\":[0.35,\"x\"]}");
    ASSERT_TRUE(good.has_value());
    // "b" comes first because the parser keeps the order of the text and does not sort the keys.
    EXPECT_EQ(good->begin().key(), "b");
    EXPECT_EQ((*good)["a"][0].get<float>(), 0.35f);
}

}  // namespace
