/*
 * Answers naming questions about items from CategoryTable and adds a few small utilities for
 * filter images, timestamps and delayed calls. The naming helpers hold no rules of their own, so a
 * change to the scheme belongs in the table. The utilities take the content, the clock and the
 * tweens from the engine's and the game's current instances.
 */
#include "game/data/Slave.h"

#include <cstdio>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/data/CategoryTable.h"
#include "game/data/DataCenter.h"

std::string_view Slave::DollWord(DollType dollType) {
    return CategoryTable::DollWord(dollType);
}

std::string Slave::GetNameParentFolder(Configs::ITEM_TYPE itemType) {
    return std::string(CategoryTable::Folder(itemType));
}

std::string Slave::GetSkinName(Configs::ITEM_TYPE itemType, DollType dollType) {
    return std::string(DollWord(dollType)) + GetNameParentFolder(itemType);
}

std::string Slave::GetSkinLink(Configs::ITEM_TYPE itemType, const std::string& skinName,
                               DollType dollType) {
    return CategoryTable::SkinLink(itemType, skinName, dollType);
}

std::string Slave::ConvertIndexItemTypeToItemLink(Configs::ITEM_TYPE itemType, DollType dollType) {
    return CategoryTable::PreviewFolder(itemType, dollType);
}

// An index with no row in the table is not a default tab.
bool Slave::IsTabDefault(int indexTab) {
    const CategoryTable::Row* row = CategoryTable::Find(indexTab);
    return row && row->mustHave;
}

const std::vector<Configs::ITEM_TYPE>& Slave::GetTabDefaultCosplay() {
    return CategoryTable::CosplayCompared();
}

void Slave::ChangeFilterImageColor(engine::Image* filterImage, FilterColor filterColor,
                                   float filterAlpha) {
    if (!filterImage) {
        return;
    }
    // Visibility is set before the table is consulted, so a colour missing from the table still
    // shows the image, with its former tint.
    filterImage->Object().SetActive(filterColor != FilterColor::None);
    const int index = static_cast<int>(filterColor);
    DataCenter* data = DataCenter::Instance();
    if (!data || index < 0 || index >= static_cast<int>(data->ListColorFilter.size())) {
        engine::Log::Warning("The filter colour table has no entry " + std::to_string(index) +
                             "; the filter keeps its colour.");
        return;
    }
    const engine::Color& c = data->ListColorFilter[static_cast<size_t>(index)];
    // The alpha stored in the table is ignored in favour of the caller's.
    filterImage->color = {c.r, c.g, c.b, filterAlpha};
}

std::string Slave::GetDateTime() {
    engine::Engine* engine = engine::Engine::Current();
    // Without a running engine a temporary calendar clock gives the time.
    const engine::DateTime now = engine ? engine->Calendar().Now() : engine::CalendarClock().Now();
    char buffer[32];
    // Fields are padded with zeros, so day 5 of month 3 starts the text with 0503 and the length
    // stays at 14 characters.
    std::snprintf(buffer, sizeof buffer, "%02d%02d%04d%02d%02d%02d", now.day, now.month, now.year,
                  now.hour, now.minute, now.second);
    return buffer;
}

engine::Sequence Slave::DelayToCallCallback(float timeDelay, std::function<void()> callback) {
    engine::Sequence sequence = engine::tweens::NewSequence();
    sequence.AppendInterval(timeDelay);
    if (callback) {
        sequence.AppendCallback(std::move(callback));
    }
    return sequence;
}
