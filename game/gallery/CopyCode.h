#pragma once
#include <string>

#include "game/data/ShareCode.h"

// Puts a couple's share code on the clipboard, with a toast that says whether it went there.
// Returns the code, empty when the couple could not be written or the clipboard refused it.
namespace CopyCode {

inline constexpr const char* kToastCopied = "Couple code copied!";
inline constexpr const char* kToastNotCopied = "The code could not be copied";

std::string ToClipboard(const ShareCode::Couple& couple);

}  // namespace CopyCode
