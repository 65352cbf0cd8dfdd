#pragma once
#include <cstdint>
#include <vector>

// The instruments of the synthesiser. Each renders one mono note whose loudest moment is near
// 1.0 and which starts and ends on silence, so notes can be mixed anywhere without clicks.
namespace contentgen::synth {

// A glockenspiel-like FM bell; `ratio` and `index` set how metallic it is.
std::vector<float> Bell(double hz, double seconds, double ratio = 3.5, double index = 1.2,
                        double decay = 0.6);
// A soft electric piano (FM 1:1), held for `hold` seconds.
std::vector<float> EPiano(double hz, double hold, float velocity);
// A plucked additive tone (marimba to harp); brightness in 0..1.
std::vector<float> Pluck(double hz, double hold, double decay, double brightness);
// A slow, warm chord pad voice of two detuned oscillators.
std::vector<float> Pad(double hz, double hold);
// A singing lead with delayed vibrato (depth in semitones); brightness in 0..1.
std::vector<float> Lead(double hz, double hold, double brightness, double vibrato);
// A brass-like tone whose upper partials swell in after the fundamental; brightness in 0..1.
std::vector<float> Brass(double hz, double hold, double brightness);
// A round plucked bass.
std::vector<float> Bass(double hz, double hold);
// A sine whose pitch glides exponentially from fromHz to toHz: pops, ticks and blips.
std::vector<float> Blip(double fromHz, double toHz, double glide, double decay, double seconds);

std::vector<float> Kick();
std::vector<float> Snare(std::uint64_t seed);
std::vector<float> Clap(std::uint64_t seed);
std::vector<float> Hat(std::uint64_t seed, double decay);
std::vector<float> Shaker(std::uint64_t seed);
std::vector<float> Crash(std::uint64_t seed);
// Band-passed noise sweeping from fromHz to toHz and swelling up: a whoosh.
std::vector<float> Whoosh(double seconds, double fromHz, double toHz, std::uint64_t seed);

}  // namespace contentgen::synth
