/*
 * Turns the command line into Options, or into an exit code and a text to print. CLI11 collects
 * the raw values first; those with a format of their own stay strings until the strict parsers
 * here have checked them, so each message can quote what was typed. ParseResult::options is set
 * only at the very end, which is how a caller tells a run from an early exit.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <sstream>
#include <string_view>
#include <utility>

namespace app {

// Matches the bare name, case included; ParseOptions cuts off the ":N" of flaky beforehand.
std::optional<AdsMode> ParseAdsMode(const std::string& text) {
    if (text == "ask") return AdsMode::Ask;
    if (text == "reward") return AdsMode::Reward;
    if (text == "skip") return AdsMode::Skip;
    if (text == "fail") return AdsMode::Fail;
    if (text == "unavailable") return AdsMode::Unavailable;
    if (text == "flaky") return AdsMode::Flaky;
    return std::nullopt;
}

std::optional<ConsentMode> ParseConsentMode(const std::string& text) {
    if (text == "none") return ConsentMode::None;
    if (text == "accept") return ConsentMode::Accept;
    if (text == "refuse") return ConsentMode::Refuse;
    if (text == "fail") return ConsentMode::Fail;
    return std::nullopt;
}

namespace {

// Digits only: no sign, no spaces, nothing after them.
std::optional<uint64_t> ParseDigits(std::string_view text) {
    uint64_t value = 0;
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both checks are needed: a number above 2^64-1 sets the error, while "12a" parses as 12 and
    // is caught only because end stops at the 'a'.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<uint64_t> ParseSeed(std::string_view text) {
    return ParseDigits(text);
}

std::optional<std::pair<int, int>> ParseSize(std::string_view text) {
    // Splits at the first 'x': "540x960" gives 540 and 960, while "540x960x2" leaves "960x2" for
    // the height and is refused.
    const size_t x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    auto w = ParseDigits(text.substr(0, x));
    auto h = ParseDigits(text.substr(x + 1));
    // The range is tested on the 64-bit values, so a huge number can't wrap into a valid int in
    // the casts below.
    if (!w || !h || *w < 64 || *h < 64 || *w > 8192 || *h > 8192) return std::nullopt;
    return std::pair<int, int>(static_cast<int>(*w), static_cast<int>(*h));
}

ParseResult ParseOptions(int argc, const char* const* argv) {
    Options o;
    CLI::App cli{"Sweet Duo: dress up a couple, photograph them, battle and cosplay."};
    cli.set_version_flag("--version", std::string("sweetduo ") + SWEET_VERSION);
    cli.add_flag("--headless", o.headless, "Run without a window on the virtual clock");
    // Paths given empty are refused below: an empty --data-dir would mean the real user folder.
    std::vector<std::pair<CLI::Option*, const std::string*>> paths;
    // Registers an option and remembers where its value lands. The pointers refer to fields of o,
    // so o has to stay in place until they are checked after parsing.
    auto path = [&](const char* name, std::string& value, const char* help) {
        paths.emplace_back(cli.add_option(name, value, help), &value);
    };
    path("--data-dir", o.dataDir, "Persistent data folder (preferences, save files)");
    path("--cache-dir", o.cacheDir, "Temporary cache folder");
    path("--pictures-dir", o.picturesDir, "Folder holding the photo album");
    path("--content-dir", o.contentDir,
         "Content folder (default: beside the executable, else PREFIX/share/sweetduo)");
    std::string seed;
    auto* seedOpt = cli.add_option("--seed", seed, "Seed of the random source (0 to 2^64-1)");
    std::string now;
    auto* nowOpt = cli.add_option("--now", now, "Start the calendar at YYYY-MM-DDTHH:MM:SS");
    path("--remote-config", o.remoteConfigFile,
         "JSON file or http(s):// URL of the values the remote configuration serves");
    cli.add_flag("--offline", o.offline, "Behave as if there were no network");
    // The default is text as well, so it passes through the same parser as a typed value.
    std::string ads = "ask";
    cli.add_option("--ads", ads,
                   "Rewarded video answers: ask, reward, skip, fail, unavailable, flaky[:N]");
    std::string consent = "none";
    cli.add_option("--consent", consent, "Consent answers: none (no form), accept, refuse, fail");
    path("--events", o.eventsFile, "Append analytics and attribution events to this file");
    path("--script", o.scriptFile, "Run an automation script");
    path("--log", o.logFile, "Also write the log to this file");
    path("--demo", o.demoDir, "Play the scripted tour and write screenshots here");
    cli.add_flag("--list-buttons", o.listButtons, "Print every visible tappable object and exit");
    cli.add_flag("--dump-prefs", o.dumpPrefs, "Print every preference as JSON and exit");
    cli.add_flag("--dev", o.dev, "Show the developer panel and frame-rate read-out");
    cli.add_flag("--showcase", o.showcase, "Show the engine showcase scene instead of the game");
    bool fullscreen = false, windowed = false;
    auto* fullscreenOpt =
        cli.add_flag("--fullscreen", fullscreen, "Start fullscreen (F11 or Alt+Enter switches)");
    // Giving both flags is a parse error, so the code below never has to choose between them.
    cli.add_flag("--windowed", windowed, "Start in a window")->excludes(fullscreenOpt);
    std::string size;
    auto* sizeOpt = cli.add_option("--size", size,
                                   "Window or headless frame size WIDTHxHEIGHT (default 540x960)");

    ParseResult result;
    // CLI11 also throws for --help and --version; exit() turns these into code 0 and the text to
    // show.
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        std::ostringstream out, err;
        result.exitCode = cli.exit(e, out, err);
        result.output = out.str() + err.str();
        return result;
    }
    // Leaves result.options empty, which marks the result as an exit.
    auto fail = [&](const std::string& message) {
        result.exitCode = 2;
        result.output = message + "\n";
        return result;
    };
    for (const auto& [option, value] : paths) {
        // An option that wasn't given is false here, so an untouched empty default passes and only
        // an explicit '' is refused.
        if (*option && value->empty()) return fail(option->get_name() + " wants a path, got ''");
    }
    if (*seedOpt) {
        o.seed = ParseSeed(seed);
        if (!o.seed)
            return fail("--seed wants a whole number from 0 to 18446744073709551615, got '" + seed +
                        "'");
    }
    if (*nowOpt) {
        o.now = engine::DateTime::Parse(now);
        if (!o.now) return fail("--now wants a date like 2026-12-24T18:30:00, got '" + now + "'");
    }
    std::string adsName = ads;
    // "flaky:5" splits into "flaky" and 5 failures. "reward:2" is refused for its name, "flaky:"
    // for having no number and "flaky:5x" because reading stops before the end. Plain "flaky"
    // skips this block and keeps the default of 3.
    if (const auto colon = ads.find(':'); colon != std::string::npos) {
        adsName = ads.substr(0, colon);
        const std::string count = ads.substr(colon + 1);
        int failures = -1;
        std::istringstream in(count);
        if (adsName != "flaky" || !(in >> failures) || !in.eof() || failures < 0 ||
            failures > 1000) {
            return fail("--ads flaky:N wants N between 0 and 1000, got '" + ads + "'");
        }
        o.adsFlakyFailures = failures;
    }
    auto mode = ParseAdsMode(adsName);
    if (!mode) {
        return fail("--ads wants one of ask, reward, skip, fail, unavailable, flaky[:N]; got '" +
                    ads + "'");
    }
    o.ads = *mode;
    auto consentMode = ParseConsentMode(consent);
    if (!consentMode)
        return fail("--consent wants one of none, accept, refuse, fail; got '" + consent + "'");
    o.consent = *consentMode;
    if (*sizeOpt) {
        auto parsed = ParseSize(size);
        if (!parsed)
            return fail("--size wants WIDTHxHEIGHT between 64 and 8192, got '" + size + "'");
        o.width = parsed->first;
        o.height = parsed->second;
        // Tells Application::Setup to prefer this size to the remembered one, even when it equals
        // the default.
        o.sizeGiven = true;
    }
    // With --windowed alone, fullscreen is still false, which is the value wanted. With neither
    // flag the option stays empty and the remembered choice applies.
    if (fullscreen || windowed) o.fullscreen = fullscreen;
    // Application::Run looks at the script first, so with both given the tour would never play.
    if (!o.demoDir.empty() && !o.scriptFile.empty())
        return fail("--demo and --script cannot be combined");
    result.options = o;
    return result;
}

}  // namespace app
