/*
 * Converts between a moment and a picture's file name, and prunes a folder by the dates in those
 * names. Read has Stamp strip the prefix, the extension and the album's suffix, picks the form by
 * the length of what is left, and lets IsRealMoment refuse impossible dates. KeepNewest relies on
 * Read, so a file whose name does not parse is never a candidate for removal.
 */
#include "game/gallery/PhotoName.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "engine/core/Log.h"

namespace {

constexpr std::string_view kPrefix = "Photo";
constexpr std::string_view kExtension = ".png";

// The number written by `count` digits at `at`, or -1.
int Digits(std::string_view text, size_t at, size_t count) {
    if (at + count > text.size()) {
        return -1;
    }
    int value = 0;
    for (size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return -1;
        }
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// Also catches malformed digits: Digits reports a bad field as -1, which falls below the lower
// bound of whichever field it lands in.
bool IsRealMoment(const engine::DateTime& t) {
    if (t.month < 1 || t.month > 12 || t.day < 1 || t.hour > 23 || t.minute > 59 || t.second > 59 ||
        t.hour < 0 || t.minute < 0 || t.second < 0 || t.year < 1) {
        return false;
    }
    // A day past the month's end comes back from the round trip as another date.
    return engine::DateTime::FromSeconds(t.ToSeconds()) == t;
}

// The part between the prefix and the extension, without the album's "_N".
std::optional<std::string_view> Stamp(std::string_view name) {
    if (!name.starts_with(kPrefix) || !name.ends_with(kExtension)) {
        return std::nullopt;
    }
    // The length cannot go below zero. No ending of "Photo" is a beginning of ".png", so a name
    // that passed both tests has at least 9 characters.
    std::string_view stamp =
        name.substr(kPrefix.size(), name.size() - kPrefix.size() - kExtension.size());
    // "-20240305-101500_2" becomes "-20240305-101500". An underscore followed by nothing or by a
    // non-digit makes the whole name unreadable.
    if (const size_t underscore = stamp.rfind('_'); underscore != std::string_view::npos) {
        const std::string_view suffix = stamp.substr(underscore + 1);
        if (suffix.empty() || Digits(suffix, 0, suffix.size()) < 0) {
            return std::nullopt;
        }
        stamp = stamp.substr(0, underscore);
    }
    return stamp;
}

}  // namespace

namespace PhotoName {

std::string Make(const engine::DateTime& when) {
    // A four-digit year gives 25 characters. The zero padding fixes the width of the fields, which
    // the offsets in Read depend on.
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "Photo-%04d%02d%02d-%02d%02d%02d.png", when.year,
                  when.month, when.day, when.hour, when.minute, when.second);
    return buffer;
}

std::optional<engine::DateTime> Read(std::string_view fileName) {
    const std::optional<std::string_view> stamp = Stamp(fileName);
    if (!stamp) {
        return std::nullopt;
    }
    const std::string_view s = *stamp;
    engine::DateTime t;
    // Length tells the forms apart: 1 + 8 + 1 + 6 = 16 with the dashes, 14 without.
    // "05032024101500" reads as day 5, month 3, year 2024, 10:15:00.
    if (s.size() == 16 && s[0] == '-' && s[9] == '-') {
        // -yyyyMMdd-HHmmss
        t = {Digits(s, 1, 4),  Digits(s, 5, 2),  Digits(s, 7, 2),
             Digits(s, 10, 2), Digits(s, 12, 2), Digits(s, 14, 2)};
    } else if (s.size() == 14) {
        // ddMMyyyyHHmmss, the earlier form
        t = {Digits(s, 4, 4), Digits(s, 2, 2),  Digits(s, 0, 2),
             Digits(s, 8, 2), Digits(s, 10, 2), Digits(s, 12, 2)};
    } else {
        return std::nullopt;
    }
    if (!IsRealMoment(t)) {
        return std::nullopt;
    }
    return t;
}

size_t KeepNewest(const std::filesystem::path& folder, size_t keep) {
    std::vector<std::pair<engine::DateTime, std::filesystem::path>> pictures;
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(folder, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        // A separate error code, so a file whose type cannot be read is skipped without ending the
        // walk, which stops on ec.
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) {
            continue;
        }
        if (const std::optional<engine::DateTime> when = Read(it->path().filename().string())) {
            pictures.emplace_back(*when, it->path());
        }
    }
    if (pictures.size() <= keep) {
        return 0;
    }
    // Newest first.
    std::sort(pictures.begin(), pictures.end(), [](const auto& a, const auto& b) { return a > b; });
    // With 5 pictures and keep at 3, indexes 3 and 4 are the oldest and go.
    size_t removed = 0;
    for (size_t i = keep; i < pictures.size(); ++i) {
        std::error_code removeError;
        // A file that is already gone gives false without an error: it is neither counted nor
        // logged.
        if (std::filesystem::remove(pictures[i].second, removeError)) {
            ++removed;
        } else if (removeError) {
            engine::Log::Warning("Could not remove the old picture " + pictures[i].second.string() +
                                 " (" + removeError.message() + ").");
        }
    }
    return removed;
}

}  // namespace PhotoName
