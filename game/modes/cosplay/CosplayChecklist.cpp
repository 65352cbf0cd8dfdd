/*
 * Shows how the player's outfit compares with a wanted cosplay set, one row per category.
 * MakeCosplayChecks turns the categories and the matched list into plain records; Build creates a
 * fixed pool of kRows hidden rows; Show fills as many as there are checks, with a tick or cross,
 * the worn item and the wanted one. PreviewOf finds the item pictures by number.
 */
#include "game/modes/cosplay/CosplayChecklist.h"

#include <algorithm>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/data/DataCenter.h"
#include "game/shell/ui/UiParts.h"

namespace {

using engine::GameObject;
using engine::Vec2;

constexpr engine::Color kMatchedRow{0.8f, 0.96f, 0.88f, 0.95f};
constexpr engine::Color kMissedRow{1.0f, 0.88f, 0.9f, 0.95f};

// The 10 by 10 size is provisional, since Show sizes the pictures to the row; they let taps
// through.
engine::Image* Picture(GameObject* parent, const std::string& name, std::string_view sprite,
                       engine::Color colour) {
    engine::Image* image = UiParts::MakeImage(parent, name, sprite, colour, {0, 0}, {10, 10});
    image->raycastTarget = false;
    return image;
}

}  // namespace

std::vector<CosplayCheck> MakeCosplayChecks(const std::vector<Configs::ITEM_TYPE>& categories,
                                            const std::vector<Configs::ITEM_TYPE>& matched,
                                            const std::vector<std::string>& wornData,
                                            int cosplayId) {
    std::vector<CosplayCheck> checks;
    checks.reserve(categories.size());
    for (Configs::ITEM_TYPE type : categories) {
        // wornData is indexed by the category's enum value. A list too short for it gives an empty
        // link, which Show draws as nothing worn: value 5 with four entries, for instance.
        const auto index = static_cast<size_t>(type);
        checks.push_back({type, std::find(matched.begin(), matched.end(), type) != matched.end(),
                          index < wornData.size() ? wornData[index] : std::string(), cosplayId});
    }
    return checks;
}

std::shared_ptr<engine::Sprite> CosplayChecklistView::PreviewOf(Configs::ITEM_TYPE type,
                                                                int itemNumber, DollType dollType) {
    const DataCenter* content = DataCenter::Instance();
    if (!content || itemNumber < 0) {
        return nullptr;
    }
    for (const auto& preview : content->GetPreview(type, dollType)) {
        // A name without an item number yields an empty result, which equals no int, so it is
        // passed over.
        if (preview && DataCenter::ItemNumberOf(preview->name) == itemNumber) {
            return preview;
        }
    }
    return nullptr;
}

CosplayChecklistView* CosplayChecklistView::Build(GameObject* parent, const std::string& name,
                                                  Vec2 topLeft, float height) {
    GameObject* root = GameObject::Create(name, parent);
    root->Transform().SetAnchor({0, 1});
    root->Transform().pivot = {0, 1};
    // topLeft.y counts downwards from the parent's top while anchored y grows upwards, hence the
    // sign: {40, 300} lands at {40, -300}.
    root->Transform().anchoredPosition = {topLeft.x, -topLeft.y};
    root->Transform().sizeDelta = {kWidth, height};
    auto* view = root->AddComponent<CosplayChecklistView>();
    view->_height = height;
    for (size_t i = 0; i < kRows; ++i) {
        Row& row = view->rows[i];
        engine::Image* band = UiParts::MakeImage(root, "Check" + std::to_string(i), "Ui/Panel/Row",
                                                 kMatchedRow, {0, 0}, {kWidth, 10});
        band->raycastTarget = false;
        band->Transform().SetAnchor({0, 1});
        band->Transform().pivot = {0, 1};
        row.root = &band->Object();
        row.mark = Picture(&band->Object(), "ImgMark", "Ui/Mark/Tick", UiParts::kMint);
        engine::Image* worn = Picture(&band->Object(), "ImgWorn", "Ui/Item/None", UiParts::kCream);
        worn->preserveAspect = true;
        row.worn = worn;
        engine::Image* wanted =
            Picture(&band->Object(), "ImgWanted", "Ui/Item/None", UiParts::kCream);
        wanted->preserveAspect = true;
        row.wanted = wanted;
        band->Object().SetActive(false);
    }
    return view;
}

// Can be called again with another list, as the pooled rows are refilled or hidden. Checks beyond
// kRows are kept in _checks but get no row.
void CosplayChecklistView::Show(const std::vector<CosplayCheck>& checks, DollType dollType) {
    Object().SetActive(true);
    _checks = checks;
    const size_t count = std::min(checks.size(), kRows);
    // Rows share the column's height, and are no taller than a comfortable thumbnail.
    const float rowHeight =
        count > 0 ? std::min(kMaxRowHeight, (_height - kGap * static_cast<float>(count - 1)) /
                                                static_cast<float>(count))
                  : kMaxRowHeight;
    const float picture = rowHeight - 8;
    const auto tick = UiParts::FindSprite("Ui/Mark/Tick");
    const auto cross = UiParts::FindSprite("Ui/Icon/Close");
    const auto none = UiParts::FindSprite("Ui/Item/None");
    for (size_t i = 0; i < kRows; ++i) {
        Row& row = rows[i];
        GameObject* root = row.root.Get();
        if (!root) {
            continue;
        }
        root->SetActive(i < count);
        if (i >= count) {
            continue;
        }
        const CosplayCheck& check = checks[i];
        root->Transform().sizeDelta = {kWidth, rowHeight};
        root->Transform().anchoredPosition = {0, -static_cast<float>(i) * (rowHeight + kGap)};
        if (auto* band = root->GetComponent<engine::Image>()) {
            band->color = check.matched ? kMatchedRow : kMissedRow;
        }
        // A row of 100 leaves pictures of 92 and a mark held to 56; its centre then sits 36 from
        // the row's left edge, 8 of margin plus half the mark.
        const float markSize = std::min(picture, 56.0f);
        if (engine::Image* mark = row.mark.Get()) {
            mark->sprite = check.matched ? tick : cross;
            mark->color =
                check.matched ? engine::Color::White() : engine::Color{0.92f, 0.3f, 0.42f, 1};
            mark->Transform().sizeDelta = {markSize, markSize};
            mark->Transform().anchoredPosition = {-kWidth / 2 + 8 + markSize / 2, 0};
        }
        // An empty link or one without a number gives no picture, and the loop below falls back to
        // the None sprite.
        const auto wornNumber = DataCenter::ItemNumberOf(check.wornLink);
        std::shared_ptr<engine::Sprite> wornPicture =
            check.wornLink.empty() || !wornNumber ? nullptr
                                                  : PreviewOf(check.type, *wornNumber, dollType);
        const std::pair<engine::Image*, std::shared_ptr<engine::Sprite>> pictures[] = {
            {row.worn.Get(), wornPicture},
            {row.wanted.Get(), PreviewOf(check.type, check.wantedId, dollType)}};
        // The worn item first, then the wanted one at the row's right end.
        const float xs[] = {kWidth / 2 - 12 - picture * 1.5f - 10, kWidth / 2 - 8 - picture / 2};
        for (size_t p = 0; p < 2; ++p) {
            engine::Image* image = pictures[p].first;
            if (!image) {
                continue;
            }
            image->sprite = pictures[p].second ? pictures[p].second : none;
            // The cream tint is left for when even the None sprite is missing; white shows a
            // sprite in its own colours.
            image->color = pictures[p].second || none ? engine::Color::White() : UiParts::kCream;
            image->Transform().sizeDelta = {picture, picture};
            image->Transform().anchoredPosition = {xs[p], 0};
        }
    }
}
