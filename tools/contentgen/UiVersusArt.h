#pragma once
#include <functional>
#include <string>
#include <vector>

#include "tools/contentgen/Atlas.h"

// The pieces of the versus emblem, shared by the static sprites and the animated skeleton.
namespace contentgen::ui {

struct VersusPiece {
    std::string name;  // Glow, Burst, Ring, Bolt, V, S, Spark
    std::function<Surface(double scale)> draw;
    double x = 0, y = 0;  // position in the assembled emblem (units, y down, centre origin)
    double rotation = 0;
};

// In draw order, back to front.
const std::vector<VersusPiece>& VersusPieces();
// The assembled, still emblem.
Surface VersusEmblem();
// The full-screen lightning backdrop of the versus introduction (540 × 960, stretched).
Surface VersusBackdrop();
// The dark arena the emblem bursts open on, before the lightning fades in (540 × 960).
Surface VersusStage();

}  // namespace contentgen::ui
