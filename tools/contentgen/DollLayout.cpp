/*
 * Sets up the frame a doll's pictures hang on. Build gives the rig its bones and then its slots,
 * taken from one back-to-front table, and Box gives the area a slot's picture may fill. Both work
 * from the same anatomy and the same slot names, so a slot renamed in the table but not in Box
 * drops to the default rectangle. Coordinates are in skeleton units, with y growing downward and
 * the left limbs at negative x.
 */
#include "tools/contentgen/DollLayout.h"

#include <cstring>

namespace contentgen {

namespace {

// Pixel scales (pixels per skeleton unit): faces are small and looked at closely, hair and
// clothes are large and soft. Together they keep both dolls' pages within their memory budget.
constexpr double kWings = 0.3;
// Box width times scale gives the untrimmed picture width: the 1200-unit default box at 0.32 is
// 384 pixels, and the 600-unit head box at kFace's 0.64 is 384 as well.
constexpr double kLarge = 0.32;
constexpr double kBody = 0.36;
constexpr double kHead = 0.42;
constexpr double kSmall = 0.5;
constexpr double kFace = 0.64;

struct SlotDef {
    const char* name;
    const char* bone;
    double scale;
};

// Back to front.
constexpr SlotDef kSlots[] = {
    {"Wings", "chest", kWings},
    {"BackHair", "hairBack", kLarge},
    {"BackHairShine", "hairBack", kLarge},
    {"OutfitBack", "chest", kLarge},
    {"Legs", "hips", kBody},
    {"Body", "chest", kBody},
    {"OutfitLegwear", "hips", kLarge},
    {"OutfitShoes", "hips", kLarge},
    {"OutfitBottom", "hips", kLarge},
    {"OutfitTop", "chest", kLarge},
    {"LeftArm", "leftArm", kBody},
    {"RightArm", "rightArm", kBody},
    {"LeftSleeve", "leftArm", kLarge},
    {"RightSleeve", "rightArm", kLarge},
    {"LeftHand", "leftHand", kSmall},
    {"LeftHandItem", "leftHand", kSmall},
    {"LeftHandFingers", "leftHand", kSmall},
    {"RightHand", "rightHand", kSmall},
    {"RightHandItem", "rightHand", kSmall},
    {"RightHandFingers", "rightHand", kSmall},
    {"Necklace", "chest", kSmall},
    {"Choker", "neck", kSmall},
    {"Head", "head", kHead},
    {"Cheeks", "head", kSmall},
    {"LeftEyeWhite", "leftEye", kFace},
    {"RightEyeWhite", "rightEye", kFace},
    {"LeftIris", "leftEye", kFace},
    {"RightIris", "rightEye", kFace},
    {"LeftEyeLash", "leftEye", kFace},
    {"RightEyeLash", "rightEye", kFace},
    {"Nose", "head", kFace},
    {"Mouth", "head", kFace},
    {"Mask", "head", kHead},
    {"Blindfold", "head", kHead},
    {"Glasses", "head", kSmall},
    {"FrontHair", "hairFront", kLarge},
    {"FrontHairShine", "hairFront", kLarge},
    {"LeftEyebrow", "head", kFace},
    {"RightEyebrow", "head", kFace},
    {"LeftEarring", "head", kSmall},
    {"RightEarring", "head", kSmall},
    {"Headdress", "head", kHead},
};

// Compares text, not addresses, because s is a std::string. An empty list gives false.
bool IsOneOf(const std::string& s, std::initializer_list<const char*> names) {
    for (const char* n : names) {
        if (s == n) {
            return true;
        }
    }
    return false;
}

}  // namespace

void DollLayout::Build(DollRig& rig, const DollAnatomy& a) {
    // The eye bones sit lower than eyeY by 0.42 of the eye height: with eyeH at 100 that is 42
    // units further down.
    const double eyeBottom = a.eyeY + a.eyeH * 0.42;
    // Parents are added before their children. The positions are doll coordinates, not offsets
    // from the parent: the hands get the same wristX and wristY that Box uses as a world centre.
    rig.AddBone("root", "", 0, 0);
    rig.AddBone("hips", "root", 0, a.hipY);
    rig.AddBone("chest", "hips", 0, a.waistY);
    rig.AddBone("neck", "chest", 0, a.shoulderY - 10);
    rig.AddBone("head", "neck", 0, a.chinY - 10);
    rig.AddBone("hairBack", "head", 0, a.headCy - 90);
    rig.AddBone("hairFront", "head", 0, a.headCy - 120);
    rig.AddBone("leftEye", "head", -a.eyeX, eyeBottom);
    rig.AddBone("rightEye", "head", a.eyeX, eyeBottom);
    rig.AddBone("leftArm", "chest", -a.shoulderJx, a.shoulderJy);
    rig.AddBone("leftHand", "leftArm", -a.wristX, a.wristY);
    rig.AddBone("rightArm", "chest", a.shoulderJx, a.shoulderJy);
    rig.AddBone("rightHand", "rightArm", a.wristX, a.wristY);
    for (const SlotDef& s : kSlots) {
        rig.AddSlot(s.name, s.bone, s.scale);
    }
}

void DollLayout::Box(const std::string& slot, const DollAnatomy& a, double box[4]) {
    // Smaller y is higher, so each amount subtracted from this adds room above the skull.
    const double top = a.headCy - a.craniumRy;
    double b[4] = {-600, top - 260, 600, 40};  // the whole doll with room for wings and hats
    if (slot == "Wings") {
        const double r[4] = {-760, top - 300, 760, 40};
        std::memcpy(b, r, sizeof b);
    } else if (IsOneOf(slot, {"Cheeks", "LeftEyeWhite", "RightEyeWhite", "LeftIris", "RightIris",
                              "LeftEyeLash", "RightEyeLash", "Nose", "Mouth", "LeftEyebrow",
                              "RightEyebrow", "Mask", "Blindfold", "Glasses", "Head"})) {
        const double r[4] = {-300, top - 60, 300, a.chinY + 160};
        std::memcpy(b, r, sizeof b);
    } else if (IsOneOf(slot, {"LeftEarring", "RightEarring", "Choker", "Necklace"})) {
        const double r[4] = {-300, a.earY - 80, 300, a.waistY};
        std::memcpy(b, r, sizeof b);
    } else if (slot.find("HandItem") != std::string::npos) {
        // Held things reach far: a balloon floats above the shoulder.
        const double side = slot.rfind("Left", 0) == 0 ? -1 : 1;
        // This case must come before the plain "Hand" one, because LeftHandItem contains both
        // words. With wristX at 200 the left item spans x from -540 to 140.
        const double cx = side * a.wristX;
        const double r[4] = {cx - 340, a.wristY - 780, cx + 340, a.wristY + 340};
        std::memcpy(b, r, sizeof b);
    } else if (slot.find("Hand") != std::string::npos) {
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test. The Fingers slots land here too.
        const double side = slot.rfind("Left", 0) == 0 ? -1 : 1;
        const double cx = side * a.wristX;
        const double r[4] = {cx - 200, a.wristY - 260, cx + 200, a.wristY + 240};
        std::memcpy(b, r, sizeof b);
    } else if (IsOneOf(slot, {"FrontHair", "FrontHairShine", "Headdress"})) {
        const double r[4] = {-460, top - 420, 460, a.waistY + 200};
        std::memcpy(b, r, sizeof b);
    }
    // Names no branch matched, such as Body or BackHair, keep the default. The size comes from b
    // because box is only a pointer here.
    std::memcpy(box, b, sizeof b);
}

}  // namespace contentgen
