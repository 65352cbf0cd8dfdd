/*
 * Writes the page cache's memory use and page counts into a text label. Update adds up unscaled
 * frame time and rewrites the label once the interval has passed; as the sum starts at a full
 * interval, the first update writes at once.
 */
#include "game/shell/dev/TextureBudgetReadout.h"

#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"

std::string TextureBudgetReadout::Label(const engine::PageCache& pages) {
    constexpr double kMiB = 1024.0 * 1024.0;
    char line[96];
    // The call never writes past the buffer; a longer line would be cut short.
    std::snprintf(line, sizeof line, "Textures %.1f/%.0f MiB, %zu/%zu pages",
                  static_cast<double>(pages.ResidentBytes()) / kMiB,
                  static_cast<double>(pages.Budget()) / kMiB, pages.ResidentCount(),
                  pages.PageCount());
    return line;
}

void TextureBudgetReadout::Update() {
    engine::Engine* engine = engine::Engine::Current();
    _sinceRefresh += engine ? engine->Time().unscaledDeltaTime : 0.0f;
    if (_sinceRefresh < kRefreshInterval) {
        return;
    }
    // Reset even when the label is missing, so the next try waits a full interval.
    _sinceRefresh = 0;
    engine::Text* text = label.Get();
    engine::Resources* resources = engine::Resources::Current();
    if (text && resources) {
        text->SetText(Label(resources->Pages()));
    }
}
