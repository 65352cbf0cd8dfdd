// Share codes pasted by the player: any text is read without a crash, and a code that reads is
// written back to one that reads as the same couple.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/data/ShareCode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ShareCode::Decoded decoded = ShareCode::Decode(text);
    if (decoded.error != ShareCode::Error::None) {
        if (decoded.couple != ShareCode::Couple{}) std::abort();
        return 0;
    }
    const ShareCode::Couple& couple = decoded.couple;
    if (couple.girl.size() != 2 * Configs::ITEM_TYPE_COUNT ||
        couple.boy.size() != 2 * Configs::ITEM_TYPE_COUNT) {
        std::abort();
    }
    const std::string again = ShareCode::Encode(couple);
    if (again.empty() || again.size() > text.size()) std::abort();
    const ShareCode::Decoded twice = ShareCode::Decode(again);
    if (twice.error != ShareCode::Error::None || !(twice.couple == couple)) std::abort();
    return 0;
}
