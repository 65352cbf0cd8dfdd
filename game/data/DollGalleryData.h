#pragma once
#include <string>
#include <utility>

#include "game/data/Configs.h"

// One saved couple: both outfit code strings, its name, its colour filter and its flip; beside
// them, each doll's item colours in their text form (ItemColors), "" for the items' own colours
// and in every couple saved before colours existed.
struct DollGalleryData {
    // Characters a name keeps: what the name field takes.
    static constexpr int kDollNameLimit = 24;

    std::string DollGirlData;
    std::string DollBoyData;
    std::string DollName;
    FilterColor DollFilterColor = FilterColor::None;
    float DollFilterAlpha = 0;
    float DollFlip = 1;
    std::string DollGirlColors;
    std::string DollBoyColors;

    DollGalleryData() = default;
    DollGalleryData(std::string dollGirlData, std::string dollBoyData, std::string dollName,
                    FilterColor dollFilterColor, float dollFilterAlpha, float dollFlip)
        : DollGirlData(std::move(dollGirlData)),
          DollBoyData(std::move(dollBoyData)),
          DollName(std::move(dollName)),
          DollFilterColor(dollFilterColor),
          DollFilterAlpha(dollFilterAlpha),
          DollFlip(dollFlip) {}
    // Compares both floats exactly, so strengths that differ by a rounding step make two couples
    // unequal.
    bool operator==(const DollGalleryData&) const = default;
};
