#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/Configs.h"

// A whole couple as a short text the player can copy, send and paste: both outfit codes (the
// girl's carries the four background layers), each doll's colour choices as an opaque text,
// the colour filter and the mirror. "SD1-" then the payload and its CRC-32 in Crockford's
// base 32 (digits and capitals without I, L, O, U, so it survives being read out or retyped;
// lower case is read too).
namespace ShareCode {

// Longest colour text a code carries per doll, and the longest input read at all.
constexpr size_t kMaxColourText = 200;
constexpr size_t kMaxCodeLength = 1024;

struct Couple {
    // Outfit codes: two characters per category, two spaces for an empty one.
    std::string girl;
    std::string boy;
    // Printable ASCII without spaces; empty means every item in its own colours.
    std::string girlColours;
    std::string boyColours;
    FilterColor filter = FilterColor::None;
    float filterAlpha = 0;
    // 1 or -1 (mirrored).
    float flip = 1;
    bool operator==(const Couple&) const = default;
};

enum class Error {
    None,
    Empty,         // nothing (or only blanks) to read
    Foreign,       // does not start with our prefix
    NewerVersion,  // our prefix with a version this game does not know
    Damaged,       // bad characters, wrong length, checksum mismatch, values out of range
    TooLong,
};

struct Decoded {
    Error error = Error::None;
    Couple couple;
};

// The code of a couple; empty (logged) when the couple cannot be written: an outfit code with
// a category that is not two digits or two spaces, more than 23 categories, a colour text too
// long or outside printable ASCII, a filter alpha outside 0 ... 1.
std::string Encode(const Couple& couple);
// Reads a code, with blanks around it allowed. Every outfit code read back has all 23
// categories.
Decoded Decode(std::string_view text);

// The code of payload bytes as this version lays them out, with the checksum added: how Encode
// ends, and how a test writes a payload Encode would refuse to.
std::string Wrap(std::vector<uint8_t> payload);

// The player's words for a failed read.
const char* Describe(Error error);

// CRC-32 (the zlib polynomial) of bytes.
uint32_t Crc32(const uint8_t* data, size_t size);

}  // namespace ShareCode
