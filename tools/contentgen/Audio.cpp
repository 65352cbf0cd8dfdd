#include "tools/contentgen/Context.h"

// Not written yet: this generator produces nothing so far.
void contentgen::GenerateAudio(const Context&) {}
