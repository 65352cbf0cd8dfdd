/*
 * Encodes a couple, offers the code to the platform's clipboard and reports the outcome in a
 * toast.
 */
#include "game/gallery/CopyCode.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "game/shell/popups/UIManager.h"

namespace CopyCode {

std::string ToClipboard(const ShareCode::Couple& couple) {
    std::string code = ShareCode::Encode(couple);
    engine::Platform* platform = engine::Platform::Get();
    const bool copied =
        !code.empty() && platform && platform->clipboard && platform->clipboard->SetText(code);
    if (copied) {
        engine::Log::Info("Share code copied: " + code);
    } else {
        // Dropped so that the caller sees an uncopied code just like a couple that could not be
        // encoded.
        code.clear();
    }
    if (UIManager* ui = UIManager::Instance()) {
        ui->ShowToast(copied ? kToastCopied : kToastNotCopied);
    }
    return code;
}

}  // namespace CopyCode
