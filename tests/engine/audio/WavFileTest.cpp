/*
 * Writes generated WAV files to disk and loads them back, checking the parsed header, the samples
 * and the error text. Good files are loaded with and without their samples. Bad ones come from a
 * table whose rows hold the broken bytes and a fragment of the expected reason; the rows share one
 * file path, rewritten before each load.
 */
#include "engine/audio/WavFile.h"

#include <gtest/gtest.h>

#include "tests/engine/audio/TestWav.h"

namespace {

using audio_test::WavBytes;
using audio_test::WavSpec;

TEST(WavFile, ReadsFormatAndSamplesPastAnOddSizedChunk) {
    audio_test::TempDir dir("wav_ok");
    WavSpec spec;
    spec.channels = 2;
    spec.rate = 22050;
    // Six values in two channels make three frames. They include both 16-bit extremes, so a sign
    // or range error in decoding would show.
    spec.samples = {1, -1, 300, -300, 32767, -32768};
    // An odd-sized chunk is padded to an even length; the reader must skip the pad byte.
    spec.chunkBeforeData = std::string(
        "LIST\x03\x00\x00\x00"
        "abc\x00",
        12);
    // The extra chunk is 12 bytes: a 4-byte name, a 4-byte size of 3, three bytes of content and
    // one pad byte. Its literal is split before abc because those letters are hex digits and would
    // join the \x00 escape.
    audio_test::WriteFile(dir.Path() / "a.wav", WavBytes(spec));

    std::string error;
    const auto wav = engine::WavFile::Load(dir.Path() / "a.wav", true, &error);
    ASSERT_TRUE(wav) << error;
    EXPECT_EQ(wav->Channels(), 2);
    EXPECT_EQ(wav->SampleRate(), 22050);
    EXPECT_EQ(wav->BitsPerSample(), 16);
    EXPECT_TRUE(wav->IsIntegerPcm());
    EXPECT_EQ(wav->Frames(), 3u);
    EXPECT_DOUBLE_EQ(wav->Seconds(), 3.0 / 22050);
    EXPECT_EQ(wav->Samples(), spec.samples);
}

TEST(WavFile, HeaderOnlyLoadKnowsTheLengthWithoutDecoding) {
    audio_test::TempDir dir("wav_header");
    WavSpec spec;
    spec.samples = audio_test::Tone(0.5);
    audio_test::WriteFile(dir.Path() / "a.wav", WavBytes(spec));
    // Passing false skips the samples: the length is known from the header alone, and Samples
    // stays empty.
    const auto wav = engine::WavFile::Load(dir.Path() / "a.wav", false);
    ASSERT_TRUE(wav);
    EXPECT_EQ(wav->Frames(), spec.samples.size());
    EXPECT_NEAR(wav->Seconds(), 0.5, 1e-9);
    EXPECT_TRUE(wav->Samples().empty());
}

struct BadCase {
    const char* name;
    std::string bytes;
    bool withSamples;
    const char* errorFragment;
};

std::string Truncated() {
    WavSpec spec;
    spec.samples = audio_test::Tone(0.01);
    std::string bytes = WavBytes(spec);
    // Cuts 11 bytes from the end: the header still announces 882 data bytes, but 871 are there.
    return bytes.substr(0, bytes.size() - 11);
}

std::string DataBeforeFormat() {
    std::string bytes = "RIFF";
    audio_test::PutU32(bytes, 4 + 8 + 2);
    bytes += "WAVEdata";
    audio_test::PutU32(bytes, 2);
    bytes += std::string(2, '\0');
    return bytes;
}

// Takes a plain function pointer, so the lambdas passed in cannot capture.
std::string WithSpec(void (*edit)(WavSpec&)) {
    WavSpec spec;
    spec.samples = {0, 1, 2, 3};
    edit(spec);
    return WavBytes(spec);
}

TEST(WavFile, RejectsMalformedFilesWithAReason) {
    const BadCase cases[] = {
        {"not riff", "RIFXsizeWAVEfmt junkjunk", false, "not a RIFF/WAVE"},
        {"empty", "", false, "not a RIFF/WAVE"},
        {"truncated data", Truncated(), false, "truncated"},
        {"data before format", DataBeforeFormat(), false, "data before its format"},
        {"no channels", WithSpec([](WavSpec& s) {
             s.channels = 0;
             s.blockAlign = 2;
         }),
         false, "invalid format"},
        {"zero rate", WithSpec([](WavSpec& s) { s.rate = 0; }), false, "invalid format"},
        {"bad block align", WithSpec([](WavSpec& s) { s.blockAlign = 3; }), false,
         "invalid format"},
        {"odd bit depth", WithSpec([](WavSpec& s) {
             // WavBytes would work out a block align of 12 / 8 = 1 here, so 2 is set to leave the
             // bit depth as the odd value.
             s.bits = 12;
             s.blockAlign = 2;
         }),
         false, "invalid format"},
        {"compressed", WithSpec([](WavSpec& s) { s.format = 2; }), false,
         "unsupported compression"},
        {"8-bit samples", WithSpec([](WavSpec& s) { s.bits = 8; }), true, "not 16-bit PCM"},
    };
    audio_test::TempDir dir("wav_bad");
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = dir.Path() / "bad.wav";
        audio_test::WriteFile(file, c.bytes);
        std::string error;
        EXPECT_FALSE(engine::WavFile::Load(file, c.withSamples, &error));
        EXPECT_NE(error.find(c.errorFragment), std::string::npos) << error;
    }
    std::string error;
    EXPECT_FALSE(engine::WavFile::Load(dir.Path() / "missing.wav", false, &error));
    EXPECT_NE(error.find("cannot open"), std::string::npos) << error;
}

}  // namespace
