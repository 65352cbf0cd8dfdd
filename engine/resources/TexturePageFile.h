#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

// Reading the pictures of the content folder straight into a texture's memory: a texture page
// file (see TexturePageFormat.h) when one lies beside the PNG, else the PNG itself.
struct PictureSource {
    std::filesystem::path png;   // the picture as named by the content
    std::filesystem::path page;  // its .tpage sibling; empty when there is none
    int width = 0;
    int height = 0;
    // Decoded as its Rec. 601 luma at half the size each way (grey dolls, only ever drawn small):
    // a page of its own, under the same budget, a quarter of the colour page's memory.
    bool grey = false;
    // In colour at 1 / 2^halvings the size each way, each block averaged (a doll drawn far
    // smaller than its page: sampled at full size it shows only every few pixels and looks
    // blocky). Not combined with grey, which is half size already.
    int halvings = 0;
    // No pixel of it lets what is under it show through.
    bool opaque = false;
    bool Valid() const { return width > 0 && height > 0; }
    // The size of the texture decoded from it (width and height are the file's).
    int TextureWidth() const { return grey ? (width + 1) / 2 : Reduced(width); }
    int TextureHeight() const { return grey ? (height + 1) / 2 : Reduced(height); }
    int Reduced(int side) const { return (side + (1 << halvings) - 1) >> halvings; }
};

// Finds the files of a picture and its size from their headers only; not Valid() when neither
// file is a readable picture. A page whose header is broken is passed over for the PNG.
PictureSource ProbePicture(const std::filesystem::path& png);
// The same without looking for transparency.
PictureSource ProbeSize(const std::filesystem::path& png);

// Decodes the page file into pixels (pitch bytes a row, at least width * 4) in `layout`.
// False with a reason when the file is not a page of exactly width x height or is damaged.
bool DecodeTexturePage(const std::filesystem::path& page, int width, int height, PixelLayout layout,
                       uint8_t* pixels, int pitch, std::string& error);

// Rec. 601 luma of `from` (width x height, rows width * 4 apart), each 2 x 2 block averaged into
// one pixel of `to` (pitch bytes a row), in either layout; alpha is averaged too.
void ShrinkToGrey(const uint8_t* from, int width, int height, uint8_t* to, int pitch,
                  PixelLayout layout);

// `from` (width x height, rows width * 4 apart) with each factor x factor block averaged into one
// pixel of `to` (pitch bytes a row), colour weighted by alpha; blocks cut by the right or bottom
// edge average what they hold. Either layout.
void ShrinkColour(const uint8_t* from, int width, int height, int factor, uint8_t* to, int pitch);

// The page file only (no PNG fallback, nothing logged: for worker threads), grey when asked.
bool DecodePageOf(const PictureSource& source, PixelLayout layout, uint8_t* pixels, int pitch,
                  std::string& error);

// The page when there is one and it decodes, else the PNG (logged when a page had to be passed
// over); both must be width x height; the texture's size and grey when the source is grey. False
// with a reason when neither can be read.
bool DecodePicture(const PictureSource& source, PixelLayout layout, uint8_t* pixels, int pitch,
                   std::string& error);

}  // namespace engine
