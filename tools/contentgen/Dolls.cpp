#include "tools/contentgen/Context.h"

// Not written yet: this generator produces nothing so far.
void contentgen::GenerateDolls(const Context&) {}
