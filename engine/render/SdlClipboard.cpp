/*
 * Reads and writes the clipboard through SDL; a read that yields nothing gives an empty string, a
 * failed write is logged and returns false.
 */
#include "engine/render/SdlClipboard.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {

std::string SdlClipboard::Text() const {
    char* text = SDL_GetClipboardText();
    if (!text) {
        return {};
    }
    // Copied before the free, since SDL's buffer belongs to the caller.
    std::string out(text);
    SDL_free(text);
    return out;
}

bool SdlClipboard::SetText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Warning(std::string("The clipboard could not take the text: ") + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
