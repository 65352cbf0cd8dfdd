/*
 * Measures the game's audio clips as raw samples: format, loudness, quiet ends, loop joins and
 * voice pitch, then folder size and loading by resource path. The two name tables drive the tests,
 * so a new clip needs an entry there. LoadOrFail fetches a clip, Channel separates one channel
 * from it, and the measuring functions turn that into a number to compare with a limit. A clip
 * that cannot be loaded is reported by LoadOrFail and then skipped, which lets the remaining clips
 * still be checked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/RecordingAudioDevice.h"
#include "engine/audio/WavFile.h"

namespace {

const std::filesystem::path kContent = SWEET_CONTENT_DIR;

const char* const kEffects[] = {
    "BUTTON",        "BATTLESCORE",   "WIN",          "LOSE",           "DIAMOND",
    "BATTLESTART",   "RANKING",       "GIFTOPEN",     "HOMEGIRLSOUND1", "HOMEGIRLSOUND2",
    "HOMEBOYSOUND1", "HOMEBOYSOUND2", "ROULETTENODE", "ROULETTEFINISH"};
const char* const kMusic[] = {"HOMEGAMEPLAY", "BATTLE"};

// Magnitude of the lowest 16-bit sample, so an RMS of this size is 0 dB.
constexpr double kFullScale = 32768.0;

engine::WavFile LoadOrFail(const std::string& resourcePath) {
    std::string error;
    auto wav = engine::WavFile::Load(kContent / (resourcePath + ".wav"), true, &error);
    if (!wav) {
        // Records the failure without leaving the test; the empty WavFile returned below is what
        // callers recognise by its zero frames.
        ADD_FAILURE() << error;
    }
    return wav ? *wav : engine::WavFile{};
}

std::vector<int> Channel(const engine::WavFile& wav, int channel) {
    std::vector<int> out;
    // Samples are interleaved, so channel 1 of a stereo clip is at indices 1, 3, 5 and so on.
    for (std::size_t i = channel; i < wav.Samples().size(); i += wav.Channels()) {
        out.push_back(wav.Samples()[i]);
    }
    return out;
}

int Peak(const engine::WavFile& wav) {
    int peak = 0;
    for (std::int16_t s : wav.Samples()) {
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    }
    return peak;
}

// Level of the half-open range [begin, end) relative to full scale. A constant 16384 gives 0.5, or
// about -6 dB; the limit of -35 dB used below is an RMS of about 583. An empty range divides by 1
// and ends at the floor of 1e-9, which is -180 dB and avoids the logarithm of zero.
double RmsDb(const std::vector<int>& s, std::size_t begin, std::size_t end) {
    double sum = 0.0;
    for (std::size_t i = begin; i < end; ++i) {
        sum += static_cast<double>(s[i]) * s[i];
    }
    const double rms = std::sqrt(sum / std::max<std::size_t>(end - begin, 1)) / kFullScale;
    return 20.0 * std::log10(std::max(rms, 1e-9));
}

// The value below which `fraction` of the step sizes of a signal fall (order of difference 1 or 2).
int StepPercentile(const std::vector<int>& s, int order, double fraction) {
    // The signal must have more than `order` samples, or there is no step to choose from. Order 1
    // measures jumps and order 2 changes of slope: 0, 10, 20 has a second difference of 0, while
    // 0, 10, 0 has one of 20.
    std::vector<int> steps;
    for (std::size_t i = order; i < s.size(); ++i) {
        steps.push_back(order == 1 ? std::abs(s[i] - s[i - 1])
                                   : std::abs(s[i] - 2 * s[i - 1] + s[i - 2]));
    }
    std::sort(steps.begin(), steps.end());
    return steps[static_cast<std::size_t>(fraction * (steps.size() - 1))];
}

// Fundamental of the loudest 60 ms of a mono voice, by autocorrelation over 80..1000 Hz.
double VoicePitch(const std::vector<int>& s, int rate) {
    // At 44100 Hz the window is 2646 samples and moves on by 661. A signal no longer than the
    // window never enters the search, so `best` stays 0 and the correlation uses the samples there
    // are.
    const std::size_t window = static_cast<std::size_t>(0.06 * rate);
    std::size_t best = 0;
    double bestEnergy = -1.0;
    for (std::size_t start = 0; start + window < s.size(); start += window / 4) {
        double e = 0;
        for (std::size_t i = start; i < start + window; ++i) {
            e += static_cast<double>(s[i]) * s[i];
        }
        if (e > bestEnergy) {
            bestEnergy = e, best = start;
        }
    }
    double bestScore = -1.0;
    int bestLag = 0;
    // A lag is a candidate period in samples: at 44100 Hz the range is 44 to 551, about 1002 down
    // to 80 Hz.
    for (int lag = rate / 1000; lag <= rate / 80; ++lag) {
        double num = 0, den = 0;
        for (std::size_t i = best; i + lag < best + window && i + lag < s.size(); ++i) {
            num += static_cast<double>(s[i]) * s[i + lag];
            den += static_cast<double>(s[i]) * s[i] + static_cast<double>(s[i + lag]) * s[i + lag];
        }
        // Dividing by the energy of both stretches makes 1 a perfect match and keeps lags with
        // fewer overlapping samples comparable. If lag 100 scores 0.90 and lag 200 scores 0.91,
        // the gain is below 0.02 and the pitch stays 441 Hz, not 220.5. Pure silence scores 0,
        // which selects the first lag, about 1002 Hz, and so fails the voice test's upper limit.
        const double score = den > 0 ? 2 * num / den : 0;
        // Prefer the shortest lag that is nearly as good, so an octave below never wins.
        if (score > bestScore + 0.02) {
            bestScore = score, bestLag = lag;
        }
    }
    return bestLag ? static_cast<double>(rate) / bestLag : 0.0;
}

TEST(AudioContent, EveryClipIsSixteenBitPcmAtCdRateWithHeadroomAndSignal) {
    struct Expect {
        std::string path;
        bool music;
    };
    std::vector<Expect> clips;
    for (const char* e : kEffects) {
        clips.push_back({std::string("Audio/Sound/") + e, false});
    }
    for (const char* m : kMusic) {
        clips.push_back({std::string("Audio/Music/") + m, true});
    }
    for (const Expect& clip : clips) {
        SCOPED_TRACE(clip.path);
        const engine::WavFile wav = LoadOrFail(clip.path);
        if (wav.Frames() == 0) {
            continue;
        }
        EXPECT_TRUE(wav.IsIntegerPcm());
        EXPECT_EQ(wav.BitsPerSample(), 16);
        EXPECT_EQ(wav.SampleRate(), 44100);
        if (clip.music) {
            EXPECT_GE(wav.Channels(), 1);
            EXPECT_LE(wav.Channels(), 2);
            EXPECT_GE(wav.Seconds(), 20.0);
            EXPECT_LE(wav.Seconds(), 40.0);
        } else {
            EXPECT_EQ(wav.Channels(), 1);
            EXPECT_GE(wav.Seconds(), 0.03);
            EXPECT_LE(wav.Seconds(), 3.0);
        }
        // The peak covers all channels together; 31000 is about 0.5 dB below full scale and 8000
        // about 12 dB. The RMS is taken per channel, so a loud side cannot hide a silent one.
        const int peak = Peak(wav);
        EXPECT_LE(peak, 31000) << "no headroom: the clip is at or near clipping";
        EXPECT_GE(peak, 8000) << "too quiet";
        for (int c = 0; c < wav.Channels(); ++c) {
            const std::vector<int> s = Channel(wav, c);
            EXPECT_GT(RmsDb(s, 0, s.size()), -35.0) << "channel " << c << " is nearly silent";
        }
    }
}

TEST(AudioContent, EffectsStartAndEndOnSilence) {
    for (const char* name : kEffects) {
        SCOPED_TRACE(name);
        const engine::WavFile wav = LoadOrFail(std::string("Audio/Sound/") + name);
        if (wav.Frames() == 0) {
            continue;
        }
        const std::vector<int> s = Channel(wav, 0);
        // 64 is about 0.2 percent of full scale, small enough that starting or stopping the clip
        // makes no audible jump.
        EXPECT_LE(std::abs(s.front()), 64);
        EXPECT_LE(std::abs(s.back()), 64);
    }
}

TEST(AudioContent, MusicLoopsJoinWithoutAClickAndNeverDropOut) {
    for (const char* name : kMusic) {
        SCOPED_TRACE(name);
        const engine::WavFile wav = LoadOrFail(std::string("Audio/Music/") + name);
        if (wav.Frames() == 0) {
            continue;
        }
        for (int c = 0; c < wav.Channels(); ++c) {
            SCOPED_TRACE(c);
            const std::vector<int> s = Channel(wav, c);
            const std::size_t n = s.size();
            // Across the loop point the wave must move like it does anywhere else: both the
            // step and the change of slope stay within what the music itself does.
            const int step = std::abs(s[0] - s[n - 1]);
            // Second difference over the last two samples and the first, the order in which a loop
            // plays them. The limit is the 99.9th percentile and not the maximum, so one freak
            // jump inside the music does not loosen it.
            const int bend = std::abs(s[0] - 2 * s[n - 1] + s[n - 2]);
            EXPECT_LE(step, StepPercentile(s, 1, 0.999));
            EXPECT_LE(bend, StepPercentile(s, 2, 0.999));
            // One-second windows that overlap by half, so a gap lying across the edge of one
            // window is also seen by the next.
            for (std::size_t start = 0; start + wav.SampleRate() <= n;
                 start += wav.SampleRate() / 2) {
                EXPECT_GT(RmsDb(s, start, start + wav.SampleRate()), -35.0) << "gap at " << start;
            }
        }
    }
}

TEST(AudioContent, TheGirlsVoiceIsPitchedAboveTheBoys) {
    // Neutral starting values for the minimum and maximum; a skipped clip leaves them untouched.
    double lowestGirl = 1e9, highestBoy = 0.0;
    for (const char* name :
         {"HOMEGIRLSOUND1", "HOMEGIRLSOUND2", "HOMEBOYSOUND1", "HOMEBOYSOUND2"}) {
        const engine::WavFile wav = LoadOrFail(std::string("Audio/Sound/") + name);
        if (wav.Frames() == 0) {
            continue;
        }
        const double pitch = VoicePitch(Channel(wav, 0), wav.SampleRate());
        SCOPED_TRACE(std::string(name) + " at " + std::to_string(pitch) + " Hz");
        EXPECT_GT(pitch, 150.0);
        EXPECT_LT(pitch, 900.0);
        if (std::string(name).find("GIRL") != std::string::npos) {
            lowestGirl = std::min(lowestGirl, pitch);
        } else {
            highestBoy = std::max(highestBoy, pitch);
        }
    }
    // With the highest boy at 250 Hz, for example, the lowest girl must be above 325 Hz.
    EXPECT_GT(lowestGirl, highestBoy * 1.3);
}

TEST(AudioContent, AudioFolderStaysSmallAndHoldsOnlyTheGameClips) {
    std::uintmax_t total = 0;
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kContent / "Audio")) {
        if (!entry.is_regular_file()) {
            continue;
        }
        total += entry.file_size();
        ++files;
    }
    // Only the number of files is compared, 14 effects plus 2 tracks; the names are covered by the
    // tests that load each clip.
    EXPECT_EQ(files, std::size(kEffects) + std::size(kMusic));
    EXPECT_LT(total, 15u * 1024 * 1024);
}

TEST(AudioContent, TheEngineLoadsEveryClipByItsResourcePath) {
    engine::RecordingAudioDevice device(kContent);
    for (const char* e : kEffects) {
        EXPECT_TRUE(device.LoadClip(std::string("Audio/Sound/") + e)) << e;
    }
    for (const char* m : kMusic) {
        const auto clip = device.LoadClip(std::string("Audio/Music/") + m);
        // Stops the test here because the clip is dereferenced next, while a missing effect above
        // lets the loop go on.
        ASSERT_TRUE(clip) << m;
        EXPECT_GT(clip->Length(), 20.0);
    }
}

}  // namespace
