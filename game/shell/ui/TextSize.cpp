/*
 * Keeps the chosen percentage in the user data and passes it to the render system as a scale. Set
 * stores first and then calls Apply, which reads the value back through Current, so without user
 * data the scale stays at 100 percent.
 */
#include "game/shell/ui/TextSize.h"

#include <algorithm>
#include <iterator>

#include "engine/ui/UiRenderSystem.h"
#include "game/data/UserData.h"

namespace TextSize {
namespace {
bool IsOneOfThem(int percent) {
    return std::find(std::begin(kSizes), std::end(kSizes), percent) != std::end(kSizes);
}
}  // namespace

int Current() {
    const UserData* userData = UserData::Exists() ? UserData::Instance() : nullptr;
    const int stored = userData ? userData->TextSize() : kSizes[0];
    return IsOneOfThem(stored) ? stored : kSizes[0];
}

void Apply() {
    if (engine::UiRenderSystem* ui = engine::UiRenderSystem::Current()) {
        // 125 percent becomes a scale of 1.25.
        ui->SetTextScale(static_cast<float>(Current()) / 100.0f);
    }
}

void Set(int percent) {
    if (!IsOneOfThem(percent)) return;
    if (UserData* userData = UserData::Exists() ? UserData::Instance() : nullptr) {
        userData->SetTextSize(percent);
    }
    Apply();
}

void Next() {
    // Current returns one of the sizes, so the search cannot end past the array. From 150 the next
    // place is the end, which wraps to 100.
    const int* at = std::find(std::begin(kSizes), std::end(kSizes), Current());
    const int* next = at + 1 == std::end(kSizes) ? std::begin(kSizes) : at + 1;
    Set(*next);
}

}  // namespace TextSize
