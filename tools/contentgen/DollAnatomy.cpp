/*
 * Fills in the landmark sets for the two dolls: the girl is the struct's own defaults with her
 * word set, and the boy starts from the same defaults and overwrites them with his own numbers.
 */
#include "tools/contentgen/DollAnatomy.h"

namespace contentgen {

DollAnatomy DollAnatomy::Girl() {
    DollAnatomy a;
    a.word = "Girl";
    a.girl = true;
    return a;
}

// A landmark left out here silently keeps the girl's value, so a field added to the struct needs a
// line of its own if the boy differs. With these numbers Height() gives 1512 + 160 = 1672, against
// 1606 for the girl.
DollAnatomy DollAnatomy::Boy() {
    DollAnatomy a;
    a.word = "Boy";
    a.girl = false;
    a.headCy = -1512;
    a.craniumRx = 162;
    a.craniumRy = 160;
    a.cheekX = 154;
    a.cheekY = -1480;
    a.jawX = 122;
    a.jawY = -1386;
    a.chinY = -1332;
    a.earX = 154;
    a.earY = -1468;
    a.eyeX = 66;
    a.eyeY = -1460;
    a.eyeW = 86;
    a.eyeH = 62;
    a.browY = -1522;
    a.browW = 64;
    a.noseY = -1408;
    a.mouthY = -1372;
    a.blushX = 98;
    a.blushY = -1418;
    a.neckHalf = 33;
    a.neckTopY = -1366;
    a.shoulderY = -1262;
    a.shoulderX = 150;
    a.armpitY = -1170;
    a.bustY = -1150;
    a.bustX = 124;
    a.waistY = -1040;
    a.waistX = 94;
    a.hipY = -920;
    a.hipX = 106;
    a.crotchY = -832;
    a.kneeY = -490;
    a.kneeOuter = 92;
    a.kneeInner = 22;
    a.calfY = -365;
    a.calfOuter = 94;
    a.calfInner = 20;
    a.ankleY = -80;
    a.ankleOuter = 64;
    a.ankleInner = 28;
    a.thighInner = 10;
    a.shoulderJx = 150;
    a.shoulderJy = -1234;
    a.elbowX = 176;
    a.elbowY = -1010;
    a.wristX = 190;
    a.wristY = -834;
    a.upperArmW = 58;
    a.elbowW = 46;
    a.wristW = 35;
    a.handLen = 108;
    a.lineInk = DollColor::Hex(0x3b2a38);
    return a;
}

}  // namespace contentgen
