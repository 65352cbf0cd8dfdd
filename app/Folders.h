#pragma once
#include <string>

#include "app/Options.h"

namespace app {

struct FolderResult {
    bool ok = true;
    std::string error;      // what went wrong, when !ok
    std::string freshRoot;  // the temporary folder the demo plays in; empty for a normal run
};

// Fills in the data, cache and pictures folders the command line left out. A normal run uses
// the player's own (XDG) folders. The demo plays in a fresh temporary folder instead: it would
// otherwise claim the player's daily reward, add couples to their gallery and fail on a second
// run the same day. Folders named on the command line are always kept.
FolderResult ResolveFolders(Options& options);

}  // namespace app
