#pragma once
#include <string>

#include "tools/contentgen/DollColor.h"

namespace contentgen {

// The proportions of one doll in skeleton units (y down, origin between the feet; x > 0 is the
// viewer's right). Every piece of art is laid out from these landmarks, so items of any
// category fit every other item of the same doll.
struct DollAnatomy {
    std::string word;  // "Girl" or "Boy"
    bool girl = true;

    // Head.
    double headCy = -1440, craniumRx = 168, craniumRy = 166;
    double cheekX = 160, cheekY = -1410, jawX = 118, jawY = -1318, chinY = -1262;
    double earX = 160, earY = -1398;
    // Face.
    double eyeX = 68, eyeY = -1390, eyeW = 92, eyeH = 88;
    double browY = -1464, browW = 62;
    double noseY = -1338, mouthY = -1303, blushX = 100, blushY = -1346;
    // Torso.
    double neckHalf = 27, neckTopY = -1296, shoulderY = -1196, shoulderX = 122;
    double armpitY = -1112, bustY = -1094, bustX = 96, waistY = -990, waistX = 70;
    double hipY = -880, hipX = 106, crotchY = -806;
    // Legs (outer and inner half widths measured from the centre line).
    double kneeY = -470, kneeOuter = 86, kneeInner = 22;
    double calfY = -350, calfOuter = 88, calfInner = 18;
    double ankleY = -78, ankleOuter = 60, ankleInner = 28;
    double thighInner = 9;
    // Arms: joints and widths.
    double shoulderJx = 124, shoulderJy = -1170;
    double elbowX = 150, elbowY = -956, wristX = 166, wristY = -792;
    double upperArmW = 50, elbowW = 38, wristW = 29, handLen = 100;

    DollColor lineInk = DollColor::Hex(0x4a2c3a);

    static DollAnatomy Girl();
    static DollAnatomy Boy();

    double Height() const { return -(headCy - craniumRy); }
};

}  // namespace contentgen
