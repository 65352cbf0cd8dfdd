#pragma once

// The player's text size: 100, 125 or 150 percent of the sizes the layouts were made for, kept
// in the player's settings. Texts grow only as far as their boxes hold them.
namespace TextSize {

inline constexpr int kSizes[] = {100, 125, 150};

// The stored size, or 100 when the stored value is none of the three.
int Current();
// Stores the size (one of the three) and draws every text at it from the next frame.
void Set(int percent);
// 100 -> 125 -> 150 -> 100, as the settings button steps.
void Next();
// Draws at the stored size (at start-up).
void Apply();

}  // namespace TextSize
