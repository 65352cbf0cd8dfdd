#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/CalendarClock.h"

namespace app {

// How the simulated rewarded video answers.
enum class AdsMode { Ask, Reward, Skip, Fail, Unavailable, Flaky };
// What the local consent back end answers.
enum class ConsentMode { None, Accept, Refuse, Fail };

struct Options {
    bool headless = false;
    std::string dataDir, cacheDir, picturesDir, contentDir;
    std::optional<uint64_t> seed;
    std::optional<engine::DateTime> now;
    std::string remoteConfigFile;  // a file or http(s) URL; empty: the build's default source
    bool offline = false;
    AdsMode ads = AdsMode::Ask;
    int adsFlakyFailures = 3;  // with AdsMode::Flaky: loads that fail before one succeeds
    ConsentMode consent = ConsentMode::None;
    std::string eventsFile;
    std::string scriptFile;
    std::string logFile;
    std::string demoDir;
    bool listButtons = false;
    bool dumpPrefs = false;
    bool dev = false;
    bool showcase = false;          // the engine showcase scene instead of the game
    int width = 540, height = 960;  // window or headless frame, in pixels
    bool sizeGiven = false;         // --size: this size rather than the window's remembered one
    // --fullscreen / --windowed for this run; nothing: the player's remembered choice.
    std::optional<bool> fullscreen;
};

struct ParseResult {
    std::optional<Options> options;  // nothing: exit with exitCode (help, version, bad input)
    int exitCode = 0;
    std::string output;  // what to print before exiting
};

// Parses the command line; bad values are reported with a message and exit code 2.
ParseResult ParseOptions(int argc, const char* const* argv);
std::optional<AdsMode> ParseAdsMode(const std::string& text);
std::optional<ConsentMode> ParseConsentMode(const std::string& text);
// A seed: decimal digits only, 0 to 2^64 - 1.
std::optional<uint64_t> ParseSeed(std::string_view text);
// WIDTHxHEIGHT, each 64 to 8192, nothing else.
std::optional<std::pair<int, int>> ParseSize(std::string_view text);

}  // namespace app
