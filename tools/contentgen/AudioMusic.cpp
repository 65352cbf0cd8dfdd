/*
 * Composes and renders two sixteen-bar loops from chord tables and a seeded random generator.
 * ComposeMelody turns chords, a scale and rhythm patterns into notes, using the pitch helpers to
 * keep them on or near the harmony. HomeGameplay and Battle render those notes and their
 * accompaniment with synth instruments and add them to a Mixer. Its Finish applies the reverb,
 * folds the tail back into the loop and sets the level, so it has to be the last call on a mixer.
 */
#include "tools/contentgen/AudioMusic.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "tools/contentgen/SynthCore.h"
#include "tools/contentgen/SynthInstruments.h"
#include "tools/contentgen/SynthRandom.h"
#include "tools/contentgen/SynthReverb.h"

namespace contentgen {

using namespace synth;

namespace {

constexpr int kBeatsPerBar = 4;
// The chord tables below need this many entries, because the arrangement loops index them by bar.
// It must also be a multiple of four for the melody to fill the whole loop.
constexpr int kBars = 16;
constexpr double kTailSeconds = 5.0;  // long enough for the reverb to die away before wrapping
constexpr float kMusicPeak = 0.89f;
constexpr float kMusicLevel = 0.11f;  // about -19 dBFS RMS: under the effects

// The order of the intervals matters: the melody reads the first three as root, third and fifth,
// and the cadence rule needs the third entry to exist. Later ones, such as 14 for a ninth, colour
// the accompaniment.
struct Chord {
    int root;                    // pitch class, 0 = C
    std::vector<int> intervals;  // semitones above the root; the first three are the triad
};

struct Step {
    double beat;    // start within the bar
    double length;  // in beats
};
using Rhythm = std::vector<Step>;

struct MelodyNote {
    int bar;
    double beat;
    double length;
    int pitch;
    float velocity;
};

// The double modulo brings negative values into 0 to 11, so -1 becomes 11. The set itself has to
// hold values already in that range.
bool HasPitchClass(const std::vector<int>& set, int pc) {
    return std::find(set.begin(), set.end(), ((pc % 12) + 12) % 12) != set.end();
}

std::vector<int> TriadClasses(const Chord& c) {
    std::vector<int> pcs;
    for (std::size_t i = 0; i < std::min<std::size_t>(3, c.intervals.size()); ++i) {
        // Wraps past the octave: root 5 with intervals 0, 4, 7 gives the classes 5, 9 and 0.
        pcs.push_back((c.root + c.intervals[i]) % 12);
    }
    return pcs;
}

// The notes a melody may use over a chord: its triad, plus the scale notes that are not a
// semitone away from a triad note (those rub).
std::vector<int> AllowedPitches(const Chord& c, const std::vector<int>& scale, int low, int high) {
    const std::vector<int> triad = TriadClasses(c);
    std::vector<int> pitches;
    for (int p = low; p <= high; ++p) {
        const bool inTriad = HasPitchClass(triad, p);
        // Over a C triad (0, 4, 7) the scale note 5 is a semitone above 4 and is dropped, while 2
        // and 9 stay. Triad notes pass even when the scale lacks them, as 4 does in the F
        // pentatonic scale.
        const bool rubs = HasPitchClass(triad, p + 1) || HasPitchClass(triad, p - 1);
        if (inTriad || (HasPitchClass(scale, p) && !rubs)) {
            pitches.push_back(p);
        }
    }
    return pitches;
}

std::vector<int> TriadPitches(const Chord& c, int low, int high) {
    const std::vector<int> triad = TriadClasses(c);
    std::vector<int> pitches;
    for (int p = low; p <= high; ++p) {
        if (HasPitchClass(triad, p)) {
            pitches.push_back(p);
        }
    }
    return pitches;
}

// Needs a non-empty list. On a tie the earlier entry wins, which is the lower pitch in the
// ascending lists built above.
int Nearest(const std::vector<int>& pitches, int target) {
    int best = pitches.front();
    for (int p : pitches) {
        if (std::abs(p - target) < std::abs(best - target)) {
            best = p;
        }
    }
    return best;
}

// The chord tone nearest to `pitch` on the side the melody is heading, so strong beats land on
// the harmony without undoing the line's motion.
int TowardsChordTone(const std::vector<int>& triad, int pitch, int direction) {
    if (direction == 0) {
        return Nearest(triad, pitch);
    }
    int best = -1;
    for (int p : triad) {
        const bool ahead = direction > 0 ? p >= pitch : p <= pitch;
        if (ahead && (best < 0 || std::abs(p - pitch) < std::abs(best - pitch))) {
            best = p;
        }
    }
    // Near the end of the range there may be no chord tone ahead, so the nearest one on either
    // side is taken.
    return best < 0 ? Nearest(triad, pitch) : best;
}

// Moves `steps` places along `pitches` from the place nearest to `from`, bouncing at the ends.
int StepAlong(const std::vector<int>& pitches, int from, int steps) {
    const int count = static_cast<int>(pitches.size());
    // The previous pitch may be missing from this chord's list, so the walk starts from the
    // closest entry.
    int index = static_cast<int>(std::find(pitches.begin(), pitches.end(), Nearest(pitches, from)) -
                                 pitches.begin());
    index += steps;
    if (index < 0) {
        // Reflects at the bottom, so place -1 becomes 1. The limit keeps a large step inside a
        // short list.
        index = std::min(count - 1, -index);
    }
    if (index >= count) {
        // Reflects at the top: with eight pitches, place 9 becomes 2 * 7 - 9 = 5.
        index = std::max(0, 2 * (count - 1) - index);
    }
    return pitches[index];
}

// A close voicing whose middle sits near `centre`, so chords move smoothly into each other.
std::vector<int> Voicing(const Chord& c, int centre) {
    std::vector<int> best;
    double bestDistance = 1e9;
    for (int root = centre - 18 + ((c.root - centre % 12 + 24) % 12); root <= centre + 6;
         root += 12) {
        std::vector<int> tones;
        double sum = 0;
        for (int i : c.intervals) {
            tones.push_back(root + i);
            sum += root + i;
        }
        // The mean of all the tones is compared, so added tones count too: root 59 with 0, 4, 7,
        // 11 averages 64.5 and is 2.5 from a centre of 62, beating root 47, which is 9.5 away.
        const double distance = std::fabs(sum / tones.size() - centre);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = tones;
        }
    }
    return best;
}

int BassRoot(const Chord& c, int low) {
    // Gives the lowest pitch of the root's class at or above low, at most 11 higher. For root 5
    // and low 36, (5 - 36) % 12 is -7, which becomes 5, so the result is 41.
    return low + ((c.root - low) % 12 + 12) % 12;
}

// Composes a melody in four-bar phrases A A' B B': a primed phrase repeats the rhythm and the
// contour of its model and only changes its cadence, which is what makes a tune hummable.
std::vector<MelodyNote> ComposeMelody(const std::vector<Chord>& bars, const std::vector<int>& scale,
                                      const std::vector<Rhythm>& bodies,
                                      const std::vector<Rhythm>& endings, int low, int high,
                                      std::uint64_t seed) {
    // One generator feeds the whole tune, so the same seed gives the same melody. Adding, removing
    // or reordering a draw changes what follows it.
    SynthRandom rng(seed);
    // Stores steps along a scale rather than pitches, so that the same contour can be replayed
    // over different chords.
    struct PhraseModel {
        std::vector<Rhythm> rhythms;
        std::vector<std::vector<int>> steps;
    };
    auto makeModel = [&]() {
        PhraseModel m;
        // Bars one and three share a rhythm, bar two answers with another: x y x end.
        const int x = rng.Below(static_cast<int>(bodies.size()));
        // The added offset runs from 1 to size - 1, so y differs from x. That takes at least two
        // bodies.
        const int y = (x + 1 + rng.Below(static_cast<int>(bodies.size()) - 1)) % bodies.size();
        for (int b = 0; b < 4; ++b) {
            const Rhythm& r = b == 3   ? endings[rng.Below(static_cast<int>(endings.size()))]
                              : b == 1 ? bodies[y]
                                       : bodies[x];
            m.rhythms.push_back(r);
            std::vector<int> steps;
            for (std::size_t n = 0; n < r.size(); ++n) {
                // Repeated entries act as weights: six of the ten move by a single place, and the
                // one leap, 3, goes upwards.
                static constexpr int kSteps[] = {-2, -1, -1, 1, 1, 2, 0, 1, -1, 3};
                steps.push_back(kSteps[rng.Below(10)]);
            }
            m.steps.push_back(steps);
        }
        return m;
    };
    // Braced initialisers are evaluated left to right, so the first model takes its draws before
    // the second.
    const PhraseModel models[2] = {makeModel(), makeModel()};

    std::vector<MelodyNote> notes;
    // Bars beyond the last full group of four get no melody.
    const int phrases = static_cast<int>(bars.size()) / 4;
    int pitch = (low + high) / 2;
    for (int p = 0; p < phrases; ++p) {
        // Phrases 0 and 1 use the first model, 2 and 3 the second. Odd ones are the primed
        // repeats.
        const PhraseModel& model = models[(p / 2) % 2];
        const bool primed = p % 2 == 1;
        for (int b = 0; b < 4; ++b) {
            const int bar = p * 4 + b;
            const Chord& chord = bars[bar];
            Rhythm rhythm = model.rhythms[b];
            if (primed && b == 3) {
                // With two endings and four phrases, both primed phrases take the first ending.
                rhythm = endings[(p + 1) % endings.size()];
            }
            const std::vector<int> allowed = AllowedPitches(chord, scale, low, high);
            const std::vector<int> triad = TriadPitches(chord, low, high);
            for (std::size_t n = 0; n < rhythm.size(); ++n) {
                const Step& s = rhythm[n];
                // A swapped ending can have more notes than the bar the steps were drawn for. With
                // three steps, a fourth note reuses step 0 instead of reading past the end.
                const int step = model.steps[b][n % model.steps[b].size()];
                // Beats 0 and 2 are strong. The exact comparison works because the beats are
                // multiples of a quarter, which a double holds exactly.
                const bool strong = std::fmod(s.beat, 2.0) == 0.0;
                const bool cadence = b == 3 && n + 1 == rhythm.size();
                if (b == 0 && n == 0) {
                    // Each phrase restarts near the middle of the range, so the line can't drift
                    // away over the loop. For 70 to 86 the target is 76 in plain phrases and 80 in
                    // primed ones.
                    pitch = Nearest(triad, (low + high) / 2 + (p % 2 ? 2 : -2));
                } else if (cadence) {
                    // End phrases on the chord's root or third, whichever is closer.
                    std::vector<int> rest;
                    for (int q : triad) {
                        // Drops the fifth: over C, 79 - 0 - 7 + 120 is 192, a multiple of 12.
                        // Adding 120 keeps the value positive before the modulo. The range has to
                        // span an octave or so, or nothing might be left for Nearest.
                        if ((q - chord.root - chord.intervals[2] + 120) % 12 != 0) {
                            rest.push_back(q);
                        }
                    }
                    pitch = Nearest(rest, pitch + step);
                } else {
                    pitch = StepAlong(allowed, pitch, step);
                    // Weak beats keep the plain step and may land on a passing note; strong ones
                    // are pulled on to the triad.
                    if (strong) {
                        pitch = TowardsChordTone(triad, pitch, step);
                    }
                }
                // Louder on the downbeat, then on beat 2, with a small random variation. This draw
                // comes after both models are complete, so it has no effect on the pitches.
                const float velocity = (s.beat == 0.0 ? 0.9f
                                        : strong      ? 0.8f
                                                      : 0.65f) +
                                       0.08f * rng.Bipolar();
                notes.push_back({bar, s.beat, s.length, pitch, velocity});
            }
        }
    }
    return notes;
}

// Everything a loop is mixed into: the dry stereo mix and a mono send into the reverb.
class Mixer {
  public:
    // Both buffers are longer than the loop by the tail, leaving room for notes and reverb that
    // ring past the last bar.
    Mixer(double bpm, std::size_t loopFrames)
        : _secondsPerBeat(60.0 / bpm),
          _loopFrames(loopFrames),
          _dry(2, loopFrames + SecondsToFrames(kTailSeconds)),
          _send(_dry.Frames(), 0.0f) {}

    double Seconds(double beats) const { return beats * _secondsPerBeat; }
    double Seconds(int bar, double beat) const { return Seconds(bar * kBeatsPerBar + beat); }

    void Add(int bar, double beat, const std::vector<float>& note, float gain, float pan,
             float reverb) {
        const std::size_t start = SecondsToFrames(Seconds(bar, beat));
        _dry.MixIn(start, note, gain, pan);
        // A note running past the end of the buffer is cut off here. The send is scaled by gain
        // and reverb but not by pan, since it is mono.
        for (std::size_t i = 0; i < note.size() && start + i < _send.size(); ++i) {
            _send[start + i] += note[i] * gain * reverb;
        }
    }

    // The order matters: the reverb is added while the tail still exists, the tail is then wrapped
    // into the start so the loop joins without a gap, and the level is set last, on the final mix.
    // The buffer is moved out, so call this once.
    SynthBuffer Finish(float roomSize) {
        SynthReverb reverb(roomSize, 0.45f);
        reverb.Process(_send.data(), _send.size(), 1.0f, _dry.Channel(0), _dry.Channel(1));
        _dry.WrapInto(_loopFrames);
        _dry.Normalise(kMusicPeak, kMusicLevel, 0);
        return std::move(_dry);
    }

  private:
    double _secondsPerBeat;
    std::size_t _loopFrames;
    // Must stay declared before _send, whose size is taken from this buffer during construction.
    SynthBuffer _dry;
    std::vector<float> _send;
};

std::size_t LoopFrames(double bpm) {
    // Sixteen bars of four beats last about 33.1 s at 116 bpm and 27.4 s at 140 bpm.
    return SecondsToFrames(kBars * kBeatsPerBar * 60.0 / bpm);
}

// Home and dressing screens: a gentle pastel pop loop in F major with electric piano, pad,
// a marimba-like tune, a glockenspiel in the second half, soft kick, clap and shaker.
SynthBuffer HomeGameplay() {
    const double bpm = 116.0;
    const Chord F{5, {0, 4, 7, 11}}, C{0, {0, 4, 7, 14}}, Dm{2, {0, 3, 7, 10}},
        Bb{10, {0, 4, 7, 14}}, Gm{7, {0, 3, 7, 10}};
    // One chord per bar, in four groups of four that match the melody's phrases.
    const std::vector<Chord> bars = {F, C, Dm, Bb, F, C, Bb, C, Dm, Bb, F, C, Dm, Bb, Gm, C};
    const std::vector<int> scale = {5, 7, 9, 0, 2};  // F major pentatonic
    // Each pair is a start beat and a length. A pattern may begin late, as the second does at 0.5,
    // which leaves a short rest at the start of the bar.
    const std::vector<Rhythm> bodies = {{{0, 1.5}, {1.5, 0.5}, {2, 1}, {3, 1}},
                                        {{0.5, 0.5}, {1, 0.5}, {1.5, 1.5}, {3, 0.5}, {3.5, 0.5}},
                                        {{0, 1}, {1, 1}, {2, 0.5}, {2.5, 1.5}},
                                        {{0, 0.5}, {0.5, 0.5}, {1, 1}, {2, 1.5}, {3.5, 0.5}}};
    const std::vector<Rhythm> endings = {{{0, 1}, {1, 1}, {2, 2}}, {{0, 0.5}, {0.5, 0.5}, {1, 3}}};
    const std::vector<MelodyNote> melody =
        ComposeMelody(bars, scale, bodies, endings, 70, 86, 2024);

    Mixer mix(bpm, LoopFrames(bpm));
    const double beat = mix.Seconds(1.0);
    for (const MelodyNote& n : melody) {
        // Holding 90% of the written length separates repeated notes: one beat lasts about 0.52 s
        // here and sounds for about 0.47 s.
        const double hold = n.length * beat * 0.9;
        mix.Add(n.bar, n.beat, Pluck(MidiToHz(n.pitch), hold, 0.7, 0.55), 0.42f * n.velocity, 0.1f,
                0.35f);
        // From the ninth bar a quiet bell doubles the tune an octave higher, so the second half
        // sounds fuller without new notes.
        if (n.bar >= 8) {
            mix.Add(n.bar, n.beat, Bell(MidiToHz(n.pitch + 12), hold + 0.4, 3.5, 0.7, 0.4),
                    0.09f * n.velocity, -0.15f, 0.4f);
        }
    }

    // Drum sounds don't change from bar to bar, so they are rendered once and mixed in repeatedly.
    const std::vector<float> kick = Kick();
    const std::vector<float> clap = Clap(11);
    const std::vector<float> shakers[2] = {Shaker(21), Shaker(22)};
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& chord = bars[bar];
        const std::vector<int> voicing = Voicing(chord, 62);
        // Each row holds a start beat, a length in beats and the last argument for EPiano.
        const double ep[3][3] = {{0, 1.4, 0.7}, {1.5, 0.9, 0.5}, {3, 0.9, 0.55}};
        for (std::size_t t = 0; t < voicing.size(); ++t) {
            // Spreads four tones evenly around the centre: -0.3, -0.1, 0.1 and 0.3.
            const float pan = (static_cast<float>(t) - 1.5f) * 0.2f;
            for (const auto& hit : ep) {
                mix.Add(bar, hit[0],
                        EPiano(MidiToHz(voicing[t]), hit[1] * beat, static_cast<float>(hit[2])),
                        0.2f, pan, 0.35f);
            }
            // The held length stops 0.05 s short of the bar line, which limits the overlap with
            // the next chord.
            mix.Add(bar, 0, Pad(MidiToHz(voicing[t] + 12), 4 * beat - 0.05), 0.06f,
                    t % 2 ? 0.5f : -0.5f, 0.5f);
        }
        if (bar >= 8) {
            static constexpr int kArp[] = {0, 1, 2, 3, 2, 1, 2, 3};
            for (int e = 0; e < 8; ++e) {
                // The pattern counts up to the fourth tone; the modulo keeps it valid for a
                // shorter chord. The bells play two octaves above the voicing.
                const int tone = voicing[kArp[e] % voicing.size()] + 24;
                mix.Add(bar, 0.5 * e, Bell(MidiToHz(tone), 0.6, 3.5, 0.6, 0.3), 0.07f,
                        e % 2 ? 0.35f : -0.35f, 0.4f);
            }
        }

        const int root = BassRoot(chord, 36);
        // Start beat, length in beats and semitones above the root. The 7 on the last beat is a
        // fifth, leading back to the root half a beat later.
        const double bass[4][3] = {{0, 1.4, 0}, {2, 0.9, 0}, {3, 0.4, 7}, {3.5, 0.4, 0}};
        for (const auto& b : bass) {
            mix.Add(bar, b[0], Bass(MidiToHz(root + b[2]), b[1] * beat), 0.5f, 0.0f, 0.05f);
        }

        mix.Add(bar, 0, kick, 0.6f, 0.0f, 0.05f);
        mix.Add(bar, 2, kick, 0.45f, 0.0f, 0.05f);
        if (bar >= 8) {
            mix.Add(bar, 3.5, kick, 0.2f, 0.0f, 0.05f);
        }
        mix.Add(bar, 1, clap, 0.22f, 0.0f, 0.25f);
        mix.Add(bar, 3, clap, 0.22f, 0.0f, 0.25f);
        for (int e = 0; e < 8; ++e) {
            mix.Add(bar, 0.5 * e, shakers[e % 2], e % 2 ? 0.16f : 0.1f, 0.3f, 0.1f);
        }
    }
    // An extra quiet clap half a beat before the end leads back into the first bar when the loop
    // repeats.
    mix.Add(kBars - 1, 3.5, clap, 0.14f, 0.0f, 0.25f);
    return mix.Finish(0.7f);
}

// Battles: a driving A minor loop with a singing lead, sixteenth-note arpeggios, octave bass,
// four-on-the-floor drums, open hats and fills into each half.
SynthBuffer Battle() {
    const double bpm = 140.0;
    const Chord Am{9, {0, 3, 7}}, F{5, {0, 4, 7, 14}}, C{0, {0, 4, 7}}, G{7, {0, 4, 7}},
        Em{4, {0, 3, 7}}, E{4, {0, 4, 7}};
    // The loop ends on two bars of E major, whose pull towards A minor prepares the repeat. Its
    // third lies outside the scale below, but the melody may use it as a triad note.
    const std::vector<Chord> bars = {Am, F, C, G, Am, F, G, G, F, G, Em, Am, F, G, E, E};
    const std::vector<int> scale = {9, 0, 2, 4, 7};  // A minor pentatonic
    const std::vector<Rhythm> bodies = {
        {{0, 0.5}, {0.5, 0.5}, {1, 0.5}, {1.5, 1}, {2.5, 0.5}, {3, 1}},
        {{0, 0.75}, {0.75, 0.75}, {1.5, 0.5}, {2, 0.5}, {2.5, 0.5}, {3, 0.5}, {3.5, 0.5}},
        {{0, 1}, {1, 0.5}, {1.5, 0.5}, {2, 0.75}, {2.75, 1.25}},
        {{0, 1.5}, {1.5, 0.5}, {2, 0.5}, {2.5, 0.5}, {3, 1}}};
    const std::vector<Rhythm> endings = {{{0, 0.5}, {0.5, 0.5}, {1, 0.5}, {1.5, 2.5}},
                                         {{0, 1}, {1, 0.5}, {1.5, 2.5}}};
    const std::vector<MelodyNote> melody = ComposeMelody(bars, scale, bodies, endings, 69, 88, 777);

    Mixer mix(bpm, LoopFrames(bpm));
    const double beat = mix.Seconds(1.0);
    for (const MelodyNote& n : melody) {
        const double hold = n.length * beat * 0.92;
        // Vibrato is kept for notes of a beat or longer.
        const double vibrato = n.length >= 1.0 ? 0.18 : 0.0;
        mix.Add(n.bar, n.beat, Lead(MidiToHz(n.pitch), hold, 0.55, vibrato), 0.3f * n.velocity,
                -0.05f, 0.25f);
    }

    const std::vector<float> kick = Kick();
    const std::vector<float> snare = Snare(31);
    const std::vector<float> clap = Clap(32);
    const std::vector<float> hats[2] = {Hat(41, 0.03), Hat(42, 0.03)};
    const std::vector<float> openHat = Hat(43, 0.16);
    const std::vector<float> crash = Crash(51);
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& chord = bars[bar];
        const std::vector<int> voicing = Voicing(chord, 64);
        for (std::size_t t = 0; t < voicing.size(); ++t) {
            mix.Add(bar, 0, Pad(MidiToHz(voicing[t]), 4 * beat - 0.05), 0.06f, t % 2 ? 0.5f : -0.5f,
                    0.4f);
        }
        for (int s = 0; s < 16; ++s) {
            const std::size_t n = voicing.size();
            // Runs through the chord and repeats it an octave higher in turn. With three tones,
            // steps 0 to 2 are low, 3 to 5 high and 6 to 8 low again, so the figure shifts against
            // the beat; with four it lines up.
            const int tone = voicing[s % n] + 12 * ((s / n) % 2) + 12;
            mix.Add(bar, 0.25 * s, Pluck(MidiToHz(tone), 0.12, 0.2, 0.75),
                    s % 4 == 0 ? 0.12f : 0.09f, s % 2 ? 0.4f : -0.4f, 0.25f);
        }

        const int root = BassRoot(chord, 33);
        for (int e = 0; e < 8; ++e) {
            // Even eighths play the root and odd ones its octave, a little softer.
            mix.Add(bar, 0.5 * e, Bass(MidiToHz(root + (e % 2 ? 12 : 0)), 0.4 * beat),
                    e % 2 ? 0.34f : 0.42f, 0.0f, 0.03f);
        }

        for (int b = 0; b < 4; ++b) {
            mix.Add(bar, b, kick, 0.75f, 0.0f, 0.04f);
        }
        for (int b : {1, 3}) {
            mix.Add(bar, b, snare, 0.4f, 0.0f, 0.2f);
            mix.Add(bar, b, clap, 0.18f, 0.0f, 0.25f);
        }
        static constexpr float kHatAccent[] = {0.1f, 0.05f, 0.14f, 0.05f};
        for (int s = 0; s < 16; ++s) {
            // Skips steps 6 and 14, which are beats 1.5 and 3.5. If the open hats below move, this
            // test has to move with them.
            if (s % 8 == 6) {
                continue;  // the open hat speaks there
            }
            mix.Add(bar, 0.25 * s, hats[s % 2], kHatAccent[s % 4], 0.25f, 0.08f);
        }
        mix.Add(bar, 1.5, openHat, 0.08f, 0.25f, 0.15f);
        mix.Add(bar, 3.5, openHat, 0.08f, 0.25f, 0.15f);
        // Bars 0 and 8 open the two halves.
        if (bar % 8 == 0) {
            mix.Add(bar, 0, crash, 0.16f, -0.2f, 0.3f);
        }
        // Bars 7 and 15 end in four sixteenths growing from 0.2 to 0.38 in gain, on top of the
        // regular snare on beat 3.
        if (bar % 8 == 7) {
            for (int s = 0; s < 4; ++s) {
                mix.Add(bar, 3 + 0.25 * s, snare, 0.2f + 0.06f * s, 0.0f, 0.2f);
            }
        }
    }
    return mix.Finish(0.6f);
}

}  // namespace

// GenerateAudio passes a position in kMusicNames, so the cases must keep the order of that list or
// a loop is saved under the wrong name. Other values throw.
SynthBuffer RenderMusic(std::size_t index) {
    switch (index) {
        case 0:
            return HomeGameplay();
        case 1:
            return Battle();
        default:
            throw std::out_of_range("no music loop with this index");
    }
}

}  // namespace contentgen
