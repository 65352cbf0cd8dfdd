#pragma once
#include <cstddef>

// What the game can use of the remote JSON values. A served value is stored and read back at
// every start, so a huge one would cost every later start too: larger texts are refused, and
// longer lists are cut (logged) to these sizes.
struct RemoteLimits {
    // The built-in defaults are under 1 KB; a full cosplay table of kMaxCosplayEntries fits.
    static constexpr std::size_t kMaxJsonValueBytes = std::size_t{64} * 1024;
    // Cosplay targets the list screen can offer.
    static constexpr std::size_t kMaxCosplayEntries = 200;
    // Item numbers are two digits, so no category has more than 99 lockable items.
    static constexpr std::size_t kMaxLockedItemsPerCategory = 99;
};
