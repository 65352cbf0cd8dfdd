/*
 * Turns a doll's chosen item numbers into the ordered list of skin names that dress it. Default
 * fills in a starting look and Skins walks the categories in a fixed order, leaving out those that
 * hold -1.
 */
#include "tools/contentgen/DollLook.h"

namespace contentgen {

DollLook DollLook::Default(const DollCatalogue& c) {
    DollLook look;
    // The array has no initial values, so every entry is set to empty before some are filled. The
    // hands stay at -1.
    for (int& code : look.codes) {
        code = -1;
    }
    for (int cat : {kSkin, kEye, kEyebrow, kFrontHair, kBackHair, kMouth, kOutfit}) {
        look.codes[cat] = 1;
    }
    look.codes[kNose] = c.word == "Girl" ? 26 : 5;
    return look;
}

std::vector<std::string> DollLook::Skins(const DollCatalogue& c) const {
    const std::string& p = c.word;
    std::vector<std::string> out;
    // Does no check for -1, so callers test the category first; link does its own test.
    auto code = [&](int cat) { return DollCatalogue::Two(codes[cat]); };
    auto link = [&](int cat) {
        if (codes[cat] >= 0) {
            out.push_back(c.SkinLink(cat, codes[cat]));
        }
    };
    // Hand skins are named by hand and skin number together, so without a skin number the hands
    // are left out too.
    if (codes[kSkin] >= 0) {
        const std::string s = code(kSkin);
        out.push_back("Skin/Body/SkinBody" + s);
        out.push_back("Skin/Head/SkinHead" + s);
        if (codes[kLeftHand] >= 0) {
            out.push_back("Skin/LeftHand/" + code(kLeftHand) + "/" + p + "LeftHandSkin" + s);
        }
        if (codes[kRightHand] >= 0) {
            out.push_back("Skin/RightHand/" + code(kRightHand) + "/" + p + "RightHandSkin" + s);
        }
    }
    link(kBackHair);
    link(kFrontHair);
    if (codes[kEye] >= 0) {
        for (const char* part : {"LeftEye", "RightEye", "LeftIris", "RightIris"}) {
            out.push_back(std::string(part) + "/" + p + part + code(kEye));
        }
    }
    if (codes[kEyebrow] >= 0) {
        for (const char* part : {"LeftEyebrow", "RightEyebrow"}) {
            out.push_back(std::string(part) + "/" + p + part + code(kEyebrow));
        }
    }
    // The default look yields 13 names in all; cheeks, necklace, choker and mask add nothing.
    for (int cat : {kNose, kMouth, kCheeks, kOutfit, kNecklace, kChoker, kMask}) {
        link(cat);
    }
    if (codes[kEarring] >= 0) {
        for (const char* part : {"LeftEarring", "RightEarring"}) {
            out.push_back(std::string(part) + "/" + p + part + code(kEarring));
        }
    }
    for (int cat : {kBlindfold, kGlasses, kHeaddress, kWings}) {
        link(cat);
    }
    return out;
}

}  // namespace contentgen
