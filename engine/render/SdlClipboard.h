#pragma once
#include <string>

#include "engine/platform/Platform.h"

namespace engine {

// The desktop's clipboard through SDL. It needs SDL's video subsystem, so only a run with a
// window uses it; a headless run keeps the memory clipboard.
class SdlClipboard : public Clipboard {
  public:
    std::string Text() const override;
    bool SetText(const std::string& text) override;
};

}  // namespace engine
