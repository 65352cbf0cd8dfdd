#pragma once
#include "tools/contentgen/DollColor.h"

namespace contentgen {

// The curated pastel palette every doll item draws its colours from, so any mix of items keeps
// one coherent look.
struct DollPalette {
    static constexpr int kPastels = 16;
    static DollColor Pastel(int i);  // garments and accessories, light and soft
    static constexpr int kDeeps = 10;
    static DollColor Deep(int i);  // accents: navy, plum, wine, forest, cocoa...
    static constexpr int kIris = 12;
    static DollColor Iris(int i);  // saturated but gentle eye colours
    static constexpr int kHair = 12;
    static DollColor Hair(int i);  // hair tints
    static constexpr int kMetals = 3;
    static DollColor Metal(int i);  // gold, silver, rose gold
};

}  // namespace contentgen
