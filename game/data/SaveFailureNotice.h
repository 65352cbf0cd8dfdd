#pragma once
#include <optional>

// Tells the player when something they did could not be kept (a full disk, a folder that
// refuses writes): at the failing save, once per burst of failures, since one action often
// writes several files and a full disk fails every later write the same way.
namespace SaveFailureNotice {

// Failures closer together than this (unscaled seconds, the life of a toast) are one burst.
inline constexpr double kBurstSeconds = 2.0;

// The outcome of a save file or preference write; nothing when no write was tried.
void Note(std::optional<bool> written);

}  // namespace SaveFailureNotice
