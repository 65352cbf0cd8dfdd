#pragma once
#include "tools/contentgen/DollAnatomy.h"
#include "tools/contentgen/DollArtSet.h"
#include "tools/contentgen/DollCatalogue.h"

// The art modules: each adds the skins and previews of its categories for one doll.
namespace contentgen::dollart {

struct SkinTone {
    DollColor base, shade, line, blush;
};
constexpr int kTones = 10;
// Tone 1..kTones (the item numbers of the SKIN category), light to dark.
SkinTone Tone(int number);

// Skin tones: body, head and the plain hands (Skin/Body/SkinBodyNN, Skin/Head/SkinHeadNN).
void AddBody(DollArtSet& art, const DollAnatomy& a, const DollCatalogue& c);
// Plain hand of tone `number` for one side (-1 viewer's left, +1 right), in world units.
void DrawPlainHand(cairo_t* cr, const DollAnatomy& a, int side, int tone);
// The relaxed hand with its fingers in the hand's frame (see HandFrame), in the colours of a
// skin tone, or of a glove drawn to the same shape; HandBackPath appends the back of that hand.
void DrawRelaxedHand(cairo_t* cr, const SkinTone& colours);
void HandBackPath(cairo_t* cr);
// A hand closed around a handle, and the fingers that wrap over the handle.
void DrawGripHand(cairo_t* cr, const DollAnatomy& a, int side, int tone, bool fingers);
// Moves the context into the frame of a hand: origin at the wrist, +y along the fingers,
// +x away from the body.
void HandFrame(cairo_t* cr, const DollAnatomy& a, int side);
// Draws the head of tone `number` (used by previews that need a face behind them).
void DrawHead(cairo_t* cr, const DollAnatomy& a, int tone);
// Appends the outline of the face and cranium (without ears) to the current path.
void HeadPath(cairo_t* cr, const DollAnatomy& a);

void AddFace(DollArtSet& art, const DollAnatomy& a, const DollCatalogue& c);
void AddHair(DollArtSet& art, const DollAnatomy& a, const DollCatalogue& c);
void AddHands(DollArtSet& art, const DollAnatomy& a, const DollCatalogue& c);
void AddOutfits(DollArtSet& art, const DollAnatomy& a, const DollCatalogue& c);
void AddAccessories(DollArtSet& art, const DollAnatomy& a, const DollCatalogue& c);
void AddWings(DollArtSet& art, const DollAnatomy& a, const DollCatalogue& c);

// Adds the "none" preview of an optional category (item 00) and its empty skin(s).
void AddNone(DollArtSet& art, const DollCatalogue& c, int category,
             const std::vector<std::string>& skinNames);

}  // namespace contentgen::dollart
