#include "tools/contentgen/AudioEffects.h"

#include <stdexcept>
#include <vector>

#include "tools/contentgen/SynthCore.h"
#include "tools/contentgen/SynthInstruments.h"
#include "tools/contentgen/SynthRandom.h"
#include "tools/contentgen/SynthReverb.h"
#include "tools/contentgen/SynthVoice.h"

namespace contentgen {

using namespace synth;

namespace {

// Levels every effect is mastered to: peaks below -1 dBFS, the loudest 50 ms near -14 dBFS.
constexpr float kEffectPeak = 0.89f;
constexpr float kEffectLevel = 0.2f;
constexpr double kLevelWindow = 0.05;

// A mono canvas on which an effect's notes are placed in seconds.
struct Sketch {
    SynthBuffer buffer;
    explicit Sketch(double seconds) : buffer(1, SecondsToFrames(seconds)) {}
    void Add(double at, const std::vector<float>& note, float gain) {
        buffer.MixIn(SecondsToFrames(at), note, gain);
    }
};

double Hz(double midi) {
    return MidiToHz(midi);
}

SynthBuffer Master(Sketch& s, float reverbWet) {
    SynthBuffer& b = s.buffer;
    if (reverbWet > 0.0f) {
        SynthReverb reverb(0.55f, 0.5f);
        std::vector<float> left(b.Frames(), 0.0f), right(b.Frames(), 0.0f);
        reverb.Process(b.Channel(0), b.Frames(), reverbWet, left.data(), right.data());
        for (std::size_t i = 0; i < b.Frames(); ++i) {
            b.Channel(0)[i] += 0.5f * (left[i] + right[i]);
        }
    }
    b.FadeEdges(SecondsToFrames(0.001), SecondsToFrames(0.03));
    b.Normalise(kEffectPeak, kEffectLevel, SecondsToFrames(kLevelWindow));
    return std::move(b);
}

// A bubbly "pok": a sine dropping an octave in a few milliseconds.
SynthBuffer Button() {
    Sketch s(0.16);
    s.Add(0.0, Blip(1500, 650, 0.012, 0.035, 0.14), 1.0f);
    s.Add(0.0, Blip(3000, 1300, 0.012, 0.015, 0.08), 0.2f);
    return Master(s, 0.05f);
}

// Two quick bright bell notes a fifth apart.
SynthBuffer BattleScore() {
    Sketch s(1.0);
    s.Add(0.0, Pluck(Hz(76), 0.1, 0.3, 0.6), 0.4f);
    s.Add(0.0, Bell(Hz(88), 0.8, 3.5, 1.0, 0.35), 0.8f);
    s.Add(0.08, Bell(Hz(95), 0.8, 3.5, 0.8, 0.4), 0.7f);
    return Master(s, 0.15f);
}

// A brass arpeggio up to a held major chord, a thump and a shower of bells.
SynthBuffer Win() {
    Sketch s(2.7);
    const int run[] = {67, 72, 76};
    for (int i = 0; i < 3; ++i) {
        s.Add(0.13 * i, Brass(Hz(run[i]), 0.1, 0.75), 0.6f);
    }
    s.Add(0.39, Brass(Hz(79), 1.1, 0.75), 0.6f);
    for (int note : {60, 64, 67}) {
        s.Add(0.39, Brass(Hz(note), 1.1, 0.65), 0.32f);
    }
    s.Add(0.39, Kick(), 0.5f);
    s.Add(0.39, Crash(71), 0.12f);
    const int sparkle[] = {84, 88, 91, 96, 100};
    for (int i = 0; i < 5; ++i) {
        s.Add(0.55 + 0.06 * i, Bell(Hz(sparkle[i]), 1.2, 3.5, 0.8, 0.5), 0.28f);
    }
    return Master(s, 0.25f);
}

// A soft descending "wah, wah, wah, waaah" with a sad vibrato on the last note.
SynthBuffer Lose() {
    Sketch s(2.3);
    const int notes[] = {67, 66, 65, 64};
    for (int i = 0; i < 4; ++i) {
        const bool last = i == 3;
        s.Add(0.32 * i, Lead(Hz(notes[i]), last ? 0.9 : 0.26, 0.3, last ? 0.35 : 0.0), 0.6f);
        s.Add(0.32 * i, Pluck(Hz(notes[i] - 24), last ? 0.9 : 0.26, 0.5, 0.2), 0.3f);
    }
    return Master(s, 0.2f);
}

// The classic two-note coin with a few sparkles above it.
SynthBuffer Diamond() {
    Sketch s(0.95);
    s.Add(0.0, Pluck(Hz(83), 0.07, 0.4, 0.75), 0.6f);
    s.Add(0.075, Pluck(Hz(88), 0.4, 0.35, 0.75), 0.7f);
    const int sparkle[] = {100, 104, 107, 104, 107};
    for (int i = 0; i < 5; ++i) {
        s.Add(0.1 + 0.07 * i, Bell(Hz(sparkle[i]), 0.4, 3.5, 0.5, 0.15), 0.25f - 0.03f * i);
    }
    return Master(s, 0.2f);
}

// A rising whoosh into a power-chord stab with a kick and a cymbal.
SynthBuffer BattleStart() {
    Sketch s(2.1);
    s.Add(0.0, Whoosh(0.55, 300, 5000, 5), 0.5f);
    s.Add(0.55, Kick(), 1.0f);
    s.Add(0.55, Crash(55), 0.3f);
    for (int note : {64, 71, 76}) {
        s.Add(0.55, Brass(Hz(note), 0.35, 0.85), 0.45f);
    }
    s.Add(0.55, Brass(Hz(52), 0.35, 0.7), 0.3f);
    return Master(s, 0.22f);
}

// A quick pentatonic run up into a shimmering chord.
SynthBuffer Ranking() {
    Sketch s(1.9);
    const int run[] = {72, 74, 76, 79, 81, 84, 86, 88, 91};
    for (int i = 0; i < 9; ++i) {
        s.Add(0.05 * i, Pluck(Hz(run[i]), 0.08, 0.4, 0.7), 0.3f + 0.02f * i);
    }
    for (int note : {84, 88, 91, 98}) {
        s.Add(0.48, Bell(Hz(note), 1.2, 3.5, 0.9, 0.6), 0.28f);
    }
    for (int note : {72, 79}) {
        s.Add(0.48, Pluck(Hz(note), 0.6, 0.6, 0.5), 0.3f);
    }
    return Master(s, 0.25f);
}

// A harp sweep, then a two-chord "ta-da" with sparkles.
SynthBuffer GiftOpen() {
    Sketch s(2.1);
    const int sweep[] = {60, 64, 67, 71, 72, 76, 79, 83, 84};
    for (int i = 0; i < 9; ++i) {
        s.Add(0.035 * i, Pluck(Hz(sweep[i]), 0.5, 0.8, 0.5), 0.3f);
    }
    for (int note : {79, 83, 86}) {
        s.Add(0.42, Bell(Hz(note), 0.5, 3.5, 0.8, 0.25), 0.3f);
    }
    for (int note : {84, 88, 91, 96}) {
        s.Add(0.6, Bell(Hz(note), 1.3, 3.5, 0.8, 0.7), 0.28f);
    }
    for (int note : {72, 76, 79}) {
        s.Add(0.6, EPiano(Hz(note), 0.8, 0.6f), 0.25f);
    }
    SynthRandom pick(7);
    const int grains[] = {100, 103, 105, 108};
    for (int i = 0; i < 6; ++i) {
        s.Add(0.65 + 0.08 * i, Bell(Hz(grains[pick.Below(4)]), 0.3, 3.5, 0.4, 0.12), 0.12f);
    }
    return Master(s, 0.28f);
}

// A small wooden tick, one per roulette step.
SynthBuffer RouletteNode() {
    Sketch s(0.08);
    s.Add(0.0, Blip(2200, 1800, 0.005, 0.012, 0.07), 0.8f);
    s.Add(0.0, Blip(3400, 3300, 0.01, 0.006, 0.04), 0.25f);
    return Master(s, 0.0f);
}

// A bright bell chord: "ding!"
SynthBuffer RouletteFinish() {
    Sketch s(1.7);
    for (int note : {84, 88, 91}) {
        s.Add(0.0, Bell(Hz(note), 1.5, 3.5, 0.9, 0.55), 0.4f);
    }
    s.Add(0.0, Pluck(Hz(72), 0.5, 0.6, 0.5), 0.3f);
    s.Add(0.06, Bell(Hz(96), 1.2, 3.5, 0.6, 0.45), 0.2f);
    return Master(s, 0.25f);
}

// Vowel shapes (adult resonances; each voice scales them).
struct Vowel {
    double f1, f2, f3;
};
constexpr Vowel kE{530, 1840, 2480};   // "heh"
constexpr Vowel kI{300, 2300, 3000};   // "ee"
constexpr Vowel kAe{680, 1700, 2410};  // "hah"
constexpr Vowel kM{260, 1000, 2300};   // the hum of "mm"

VoiceKey Key(double t, double hz, double loud, double breath, Vowel v, double nasal = 0) {
    return VoiceKey{t, hz, loud, breath, v.f1, v.f2, v.f3, nasal};
}

// Two breathy syllables: "he-he" (or "ha-ha"), the second a little higher.
std::vector<VoiceKey> Giggle(double pitch, Vowel v) {
    std::vector<VoiceKey> keys;
    for (int i = 0; i < 2; ++i) {
        const double t = 0.25 * i;
        const double p = pitch * (1.0 + 0.07 * i);
        keys.push_back(Key(t, p, 0.0, 0.0, v));
        keys.push_back(Key(t + 0.03, p, 0.0, 0.6, v));
        keys.push_back(Key(t + 0.07, p * 1.04, 0.8, 0.3, v));
        keys.push_back(Key(t + 0.15, p, 1.0, 0.1, v));
        keys.push_back(Key(t + 0.21, p * 0.86, 0.0, 0.05, v));
    }
    keys.push_back(Key(0.6, pitch * 0.86, 0.0, 0.0, v));
    return keys;
}

// "Yay!": a glide from "ee" through "eh" back up to "ee", the pitch climbing all the way.
std::vector<VoiceKey> Yay(double pitch) {
    return {Key(0.0, pitch, 0.0, 0.0, kI),          Key(0.04, pitch * 1.02, 0.7, 0.05, kI),
            Key(0.12, pitch * 1.22, 1.0, 0.02, kE), Key(0.3, pitch * 1.5, 1.0, 0.02, kE),
            Key(0.42, pitch * 1.56, 0.8, 0.02, kI), Key(0.56, pitch * 1.42, 0.0, 0.0, kI),
            Key(0.6, pitch * 1.42, 0.0, 0.0, kI)};
}

// A curious, rising "hmm?".
std::vector<VoiceKey> Hum(double pitch) {
    return {Key(0.0, pitch, 0.0, 0.0, kM, 1),         Key(0.04, pitch, 0.0, 0.3, kM, 1),
            Key(0.09, pitch, 0.6, 0.05, kM, 1),       Key(0.25, pitch * 0.95, 0.9, 0.0, kM, 1),
            Key(0.48, pitch * 1.25, 1.0, 0.0, kM, 1), Key(0.62, pitch * 1.45, 0.0, 0.0, kM, 1),
            Key(0.66, pitch * 1.45, 0.0, 0.0, kM, 1)};
}

// The girl is pitched high with short resonances, the boy lower, both young and bright.
constexpr double kGirlPitch = 520, kGirlFormants = 1.2;
constexpr double kBoyPitch = 290, kBoyFormants = 1.07;

SynthBuffer VoiceEffect(const std::vector<VoiceKey>& keys, double scale, double vibrato,
                        std::uint64_t seed) {
    std::vector<float> voice = RenderVoice(keys, scale, vibrato, seed);
    Sketch s(keys.back().time + 0.12);
    s.Add(0.0, voice, 1.0f);
    return Master(s, 0.08f);
}

}  // namespace

SynthBuffer RenderSoundEffect(std::size_t index) {
    switch (index) {
        case 0:
            return Button();
        case 1:
            return BattleScore();
        case 2:
            return Win();
        case 3:
            return Lose();
        case 4:
            return Diamond();
        case 5:
            return BattleStart();
        case 6:
            return Ranking();
        case 7:
            return GiftOpen();
        case 8:
            return VoiceEffect(Giggle(kGirlPitch, kE), kGirlFormants, 0.0, 81);
        case 9:
            return VoiceEffect(Yay(kGirlPitch * 0.8), kGirlFormants, 0.3, 91);
        case 10:
            return VoiceEffect(Giggle(kBoyPitch, kAe), kBoyFormants, 0.0, 101);
        case 11:
            return VoiceEffect(Hum(kBoyPitch * 0.75), kBoyFormants, 0.15, 111);
        case 12:
            return RouletteNode();
        case 13:
            return RouletteFinish();
        default:
            throw std::out_of_range("no sound effect with this index");
    }
}

}  // namespace contentgen
