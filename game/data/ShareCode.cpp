/*
 * Turns a couple into a short text and back without keeping any state. Encode checks the couple,
 * packs flags, alpha, girl and boy into bytes in that order, and hands them to Wrap, which appends
 * the checksum and writes everything in base 32. Decode goes the opposite way: prefix and version
 * first, then the characters, then the checksum, and only then the fields. The writing and reading
 * halves must agree byte for byte, so a change to the layout in one needs the same change in the
 * other.
 */
#include "game/data/ShareCode.h"

#include <array>
#include <bit>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace ShareCode {

namespace {

constexpr std::string_view kPrefix = "SD";
constexpr int kVersion = 1;
// Must stay the digit of kVersion: Wrap writes and Checksum mixes in this character, while Decode
// compares the number.
constexpr char kVersionChar = '1';
// A character's position is its value: 'A' is 10 and 'Z' is 31.
constexpr std::string_view kAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr int kCategories = Configs::ITEM_TYPE_COUNT;
// The filter has three bits in the flags byte, so this cannot grow past 8 without a new layout.
constexpr int kFilterCount = 5;

// Entry n is what eight shift steps make of byte n, so the checksum loops need one lookup per byte
// instead of eight steps. The constant is the CRC-32 polynomial with its bits reversed, which is
// why the shifts go right.
constexpr std::array<uint32_t, 256> MakeCrcTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}
constexpr std::array<uint32_t, 256> kCrcTable = MakeCrcTable();

// The value of a base-32 character, -1 for anything else.
constexpr std::array<int8_t, 128> MakeDigits() {
    std::array<int8_t, 128> digits{};
    // Zero is a real digit value, so unused characters have to be marked before the alphabet is
    // filled in.
    for (auto& d : digits) d = -1;
    for (size_t i = 0; i < kAlphabet.size(); ++i) {
        const char c = kAlphabet[i];
        digits[static_cast<unsigned char>(c)] = static_cast<int8_t>(i);
        if (c >= 'A' && c <= 'Z')
            digits[static_cast<unsigned char>(c - 'A' + 'a')] = static_cast<int8_t>(i);
    }
    return digits;
}
constexpr std::array<int8_t, 128> kDigits = MakeDigits();

// Empty text passes. The size limit also keeps the length within the single byte WriteDoll gives
// it.
bool IsColourText(std::string_view text) {
    if (text.size() > kMaxColourText) return false;
    for (const char c : text) {
        if (c < '!' || c > '~') return false;
    }
    return true;
}

// Appends a three-byte mask of the worn categories, low byte first, one number per set bit in
// category order, then the colour text behind its length. Outfit "03  12" wears categories 0 and
// 2, so it gives 5, 0, 0, 3, 12. All checks come before the first push_back, so a refusal leaves
// out unchanged.
bool WriteDoll(std::vector<uint8_t>& out, const std::string& outfit, const std::string& colours) {
    if (outfit.size() % 2 != 0 || outfit.size() / 2 > static_cast<size_t>(kCategories) ||
        !IsColourText(colours)) {
        return false;
    }
    uint32_t mask = 0;
    std::array<uint8_t, kCategories> numbers{};
    int count = 0;
    for (size_t c = 0; c < outfit.size() / 2; ++c) {
        const char tens = outfit[2 * c];
        const char ones = outfit[2 * c + 1];
        // A half-empty pair such as " 5" is not skipped here and fails the digit test below.
        if (tens == ' ' && ones == ' ') continue;
        if (tens < '0' || tens > '9' || ones < '0' || ones > '9') return false;
        mask |= 1u << c;
        numbers[static_cast<size_t>(count++)] =
            static_cast<uint8_t>((tens - '0') * 10 + ones - '0');
    }
    out.push_back(static_cast<uint8_t>(mask));
    out.push_back(static_cast<uint8_t>(mask >> 8));
    out.push_back(static_cast<uint8_t>(mask >> 16));
    out.insert(out.end(), numbers.begin(), numbers.begin() + count);
    out.push_back(static_cast<uint8_t>(colours.size()));
    out.insert(out.end(), colours.begin(), colours.end());
    return true;
}

// Reads what WriteDoll wrote from bytes[at...]; false when it does not fit or a value is out
// of range.
bool ReadDoll(const std::vector<uint8_t>& bytes, size_t& at, std::string& outfit,
              std::string& colours) {
    // at never passes the end of bytes, so this unsigned subtraction cannot wrap.
    if (bytes.size() - at < 3) return false;
    const uint32_t mask =
        bytes[at] | (uint32_t{bytes[at + 1]} << 8) | (uint32_t{bytes[at + 2]} << 16);
    at += 3;
    // The mask has 24 bits for 23 categories; a set bit without a category is refused.
    if (mask >> kCategories) return false;
    // Starting from all blanks gives the full length even when the encoded outfit was shorter.
    outfit.assign(2 * static_cast<size_t>(kCategories), ' ');
    for (int c = 0; c < kCategories; ++c) {
        if (!(mask & (1u << c))) continue;
        // A number above 99 would not fit the two characters of a category; 7 becomes "07".
        if (at >= bytes.size() || bytes[at] > 99) return false;
        const uint8_t number = bytes[at++];
        outfit[2 * static_cast<size_t>(c)] = static_cast<char>('0' + number / 10);
        outfit[2 * static_cast<size_t>(c) + 1] = static_cast<char>('0' + number % 10);
    }
    if (at >= bytes.size()) return false;
    const size_t length = bytes[at++];
    if (bytes.size() - at < length) return false;
    colours.assign(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                   bytes.begin() + static_cast<std::ptrdiff_t>(at + length));
    at += length;
    return IsColourText(colours);
}

// Equals Crc32 over the version character followed by the payload. The size is separate because
// Decode passes bytes that still have the stored checksum at their end.
uint32_t Checksum(const std::vector<uint8_t>& payload, size_t size) {
    // The version is part of what is checked, so a payload cannot pass under another version.
    uint32_t crc = 0xFFFFFFFFu;
    crc = kCrcTable[(crc ^ static_cast<uint8_t>(kVersionChar)) & 0xFF] ^ (crc >> 8);
    for (size_t i = 0; i < size; ++i) crc = kCrcTable[(crc ^ payload[i]) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

// Plain CRC-32 without the version character; no bytes give 0.
uint32_t Crc32(const uint8_t* data, size_t size) {
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) crc = kCrcTable[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

std::string Encode(const Couple& couple) {
    const auto filter = static_cast<int>(couple.filter);
    // The alpha tests are negated so that NaN, which fails every comparison, is refused as well.
    if (filter < 0 || filter >= kFilterCount || !(couple.filterAlpha >= 0.0f) ||
        !(couple.filterAlpha <= 1.0f)) {
        engine::Log::Warning("A couple with filter " + std::to_string(filter) +
                             " cannot be written as a share code.");
        return {};
    }
    std::vector<uint8_t> bytes;
    bytes.reserve(64);
    // Bit 0 is the mirror and bits 1 to 3 the filter: filter 2 mirrored gives 5. Only the sign of
    // flip is kept.
    bytes.push_back(static_cast<uint8_t>((couple.flip < 0 ? 1 : 0) | (filter << 1)));
    // The exact bits of the float are stored, low byte first, so alpha comes back without
    // rounding.
    const uint32_t alpha = std::bit_cast<uint32_t>(couple.filterAlpha);
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<uint8_t>(alpha >> shift));
    if (!WriteDoll(bytes, couple.girl, couple.girlColours) ||
        !WriteDoll(bytes, couple.boy, couple.boyColours)) {
        engine::Log::Warning(
            "A couple whose outfit or colour text is not in the stored form "
            "cannot be written as a share code.");
        return {};
    }
    return Wrap(std::move(bytes));
}

std::string Wrap(std::vector<uint8_t> bytes) {
    // Taken before the four checksum bytes are appended, since they are not part of what is
    // checked.
    const uint32_t crc = Checksum(bytes, bytes.size());
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<uint8_t>(crc >> shift));

    std::string out;
    out.reserve(kPrefix.size() + 2 + (bytes.size() * 8 + 4) / 5);
    out += kPrefix;
    out += kVersionChar;
    out += '-';
    // Bits queue up at the low end of buffer and leave five at a time from the top of the queue.
    // At most 12 are waiting, so older bits may fall off the 32-bit end. Bytes FF 00 come out as
    // "ZW00".
    uint32_t buffer = 0;
    int bits = 0;
    for (const uint8_t byte : bytes) {
        buffer = (buffer << 8) | byte;
        bits += 8;
        while (bits >= 5) {
            bits -= 5;
            out += kAlphabet[(buffer >> bits) & 31];
        }
    }
    // The last one to four bits are filled up with zeros on the right; Decode checks that they are
    // zero.
    if (bits > 0) out += kAlphabet[(buffer << (5 - bits)) & 31];
    return out;
}

// On any error the returned couple is the default one, never a half-read one.
Decoded Decode(std::string_view text) {
    Decoded result;
    // Counted before trimming, so surrounding blanks use up the limit too.
    if (text.size() > kMaxCodeLength) {
        result.error = Error::TooLong;
        return result;
    }
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    if (text.empty()) {
        result.error = Error::Empty;
        return result;
    }
    const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; };
    if (text.size() < kPrefix.size() || upper(text[0]) != kPrefix[0] ||
        upper(text[1]) != kPrefix[1]) {
        result.error = Error::Foreign;
        return result;
    }
    size_t at = kPrefix.size();
    int version = 0;
    size_t digits = 0;
    // Six digits cannot overflow an int; a seventh fails the dash test below and makes the text
    // Foreign.
    while (at < text.size() && text[at] >= '0' && text[at] <= '9' && digits < 6) {
        version = version * 10 + (text[at] - '0');
        ++at;
        ++digits;
    }
    if (digits == 0 || at >= text.size() || text[at] != '-') {
        result.error = Error::Foreign;
        return result;
    }
    // Decided before the payload is looked at, as another version may lay it out differently.
    // Version 2 is newer; version 0 counts as damage.
    if (version != kVersion) {
        result.error = version > kVersion ? Error::NewerVersion : Error::Damaged;
        return result;
    }
    ++at;

    std::vector<uint8_t> bytes;
    bytes.reserve((text.size() - at) * 5 / 8);
    uint32_t buffer = 0;
    int bits = 0;
    for (; at < text.size(); ++at) {
        const auto c = static_cast<unsigned char>(text[at]);
        // Bytes of 128 and above lie outside the table, so they are refused without a lookup.
        const int value = c < kDigits.size() ? kDigits[c] : -1;
        if (value < 0) {
            result.error = Error::Damaged;
            return result;
        }
        buffer = (buffer << 5) | static_cast<uint32_t>(value);
        bits += 5;
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(static_cast<uint8_t>(buffer >> bits));
        }
    }
    // What is left over is the padding of the last character: fewer than five bits, all zero.
    if (bits >= 5 || (buffer & ((1u << bits) - 1)) != 0 || bytes.size() < 5 + 4) {
        result.error = Error::Damaged;
        return result;
    }
    // At least nine bytes are left here, so the subtraction cannot wrap and the five fixed bytes
    // read below exist.
    const size_t payload = bytes.size() - 4;
    const uint32_t stored = bytes[payload] | (uint32_t{bytes[payload + 1]} << 8) |
                            (uint32_t{bytes[payload + 2]} << 16) |
                            (uint32_t{bytes[payload + 3]} << 24);
    if (stored != Checksum(bytes, payload)) {
        result.error = Error::Damaged;
        return result;
    }
    // With the checksum cut off, the end of bytes is the end of the payload for ReadDoll and the
    // final length test.
    bytes.resize(payload);

    Couple& couple = result.couple;
    const uint8_t flags = bytes[0];
    const int filter = (flags >> 1) & 7;
    uint32_t alphaBits = 0;
    for (int i = 0; i < 4; ++i) alphaBits |= uint32_t{bytes[1 + static_cast<size_t>(i)]} << (8 * i);
    const float alpha = std::bit_cast<float>(alphaBits);
    size_t read = 5;
    // A matching checksum does not prove valid values, since Wrap accepts any bytes. Unused flag
    // bits must be zero, and the two dolls must use up the payload exactly.
    if ((flags >> 4) != 0 || filter >= kFilterCount || !(alpha >= 0.0f) || !(alpha <= 1.0f) ||
        !ReadDoll(bytes, read, couple.girl, couple.girlColours) ||
        !ReadDoll(bytes, read, couple.boy, couple.boyColours) || read != bytes.size()) {
        result.error = Error::Damaged;
        // ReadDoll may have filled some texts before it failed.
        result.couple = {};
        return result;
    }
    couple.flip = (flags & 1) ? -1.0f : 1.0f;
    couple.filter = static_cast<FilterColor>(filter);
    couple.filterAlpha = alpha;
    return result;
}

const char* Describe(Error error) {
    switch (error) {
        case Error::None:
            return "";
        case Error::Empty:
            return "There is no code to paste: copy one first";
        case Error::Foreign:
            return "That is not a Sweet Duo code";
        case Error::NewerVersion:
            return "This code is from a newer Sweet Duo: update the game to wear it";
        case Error::Damaged:
            return "This code is damaged: copy it again, whole";
        case Error::TooLong:
            return "That text is far too long to be a code";
    }
    return "";
}

}  // namespace ShareCode
