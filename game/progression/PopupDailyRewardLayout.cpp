/*
 * Builds the calendar popup in code: seven cards, two claim buttons, the countdown and the line
 * shown when the rewards run out. The popup component is added before the cards because BuildCard
 * reads its reward table. Each card goes into _listItem in day order, and CheckAllItem later
 * passes the claim count to each of them. The buttons and both texts share one spot at the bottom,
 * where CheckAllItem decides which is visible.
 */
#include "game/progression/PopupDailyRewardLayout.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progression/ItemDailyReward.h"
#include "game/progression/PopupDailyReward.h"
#include "game/shell/popups/PopupLayout.h"
#include "game/shell/ui/UiParts.h"

namespace {
constexpr engine::Vec2 kPanelSize{980, 1240};
constexpr engine::Vec2 kCardSize{210, 290};

// Adds one picture to a card and returns its object, which is what ItemDailyReward keeps for its
// today, claimed and tick parts. Taps pass through it.
engine::GameObject* Layer(engine::GameObject* card, const char* name, const char* sprite,
                          engine::Color fallback, engine::Vec2 at, engine::Vec2 size) {
    engine::Image* image = UiParts::MakeImage(card, name, sprite, fallback, at, size);
    image->raycastTarget = false;
    return &image->Object();
}

// The day counts from 0, so the first card has day 0 and the label "Day 1". The width is a
// parameter because the seventh card is wider; the height is the same for all.
ItemDailyReward* BuildCard(engine::GameObject* panel, const PopupDailyReward& popup, int day,
                           engine::Vec2 at, float width) {
    const engine::Vec2 size{width, kCardSize.y};
    engine::Image* bg = UiParts::MakeImage(panel, "ItemDaily" + std::to_string(day),
                                           "Ui/Daily/Card", UiParts::kCream, at, size);
    bg->raycastTarget = false;
    engine::GameObject* card = &bg->Object();
    auto* item = card->AddComponent<ItemDailyReward>();
    item->_rewardDay = day;
    // The today and claimed backgrounds cover exactly the card's own rectangle, so either can
    // replace its look without moving anything.
    item->_todayBackground =
        Layer(card, "TodayBackground", "Ui/Daily/CardToday", UiParts::kPink, {0, 0}, size);
    item->_claimedBackground =
        Layer(card, "ClaimedBackground", "Ui/Daily/CardClaimed", UiParts::kGray, {0, 0}, size);
    // With a height of 290 the header's centre is at 145 - 30 = 115. Being 60 high, it reaches
    // 145, level with the card's top edge.
    const engine::Vec2 headerAt{0, size.y / 2 - 30};
    const engine::Vec2 headerSize{width - 16, 60};
    Layer(card, "Header", "Ui/Daily/Header", UiParts::kLilac, headerAt, headerSize);
    item->_todayHeader =
        Layer(card, "TodayHeader", "Ui/Daily/HeaderToday", UiParts::kHotPink, headerAt, headerSize);
    item->_claimedHeader = Layer(card, "ClaimedHeader", "Ui/Daily/HeaderClaimed", UiParts::kGray,
                                 headerAt, headerSize);
    engine::Text* label =
        UiParts::MakeLabel(card, "TxtDay", "Day " + std::to_string(day + 1), 36,
                           engine::Color::White(), {0, headerAt.y + 2}, {width - 40, 50});
    label->outline = true;
    label->outlineColor = UiParts::kPlum;

    engine::GameObject* itemObject = engine::GameObject::Create("ImgItem", card);
    itemObject->Transform().anchoredPosition = {0, -20};
    itemObject->Transform().sizeDelta = {width - 30, 190};
    auto* image = itemObject->AddComponent<engine::Image>();
    image->preserveAspect = true;
    image->raycastTarget = false;
    item->_imgItem = image;
    if (day == PopupDailyReward::kDays - 1) {
        // The seventh card shows the set it gives.
        image->sprite = UiParts::FindSprite("Ui/Daily/SetPicture");
        // Without the picture the image becomes a plain pink area, so the card does not look
        // empty.
        if (!image->sprite) image->color = UiParts::kPink;
    } else if (const DailyRewardTable::Card* entry = popup._table.CardOf(day)) {
        item->SetItem(entry->itemType, entry->itemIndex);
    }
    // Placed from the card's width so that it stays in the lower right corner: x is 65 on a card
    // 210 wide and 180 on the one 440 wide.
    item->_tick = Layer(card, "Tick", "Ui/Mark/Tick", UiParts::kMint,
                        {width / 2 - 40, -size.y / 2 + 40}, {84, 84});
    return item;
}
}  // namespace

engine::ObjectTemplate PopupDailyRewardTemplate() {
    return {"PopupDailyReward", [](engine::GameObject* parent) {
                PopupLayout layout =
                    PopupLayout::Build(parent, "PopupDailyReward", "Daily Reward", kPanelSize);
                engine::GameObject* panel = layout.Panel();
                // Has to exist before the first BuildCard call, which looks up rewards in the
                // table that the popup's Awake loads.
                auto* popup = layout.root->AddComponent<PopupDailyReward>();
                layout.Wire(*popup);
                layout.AddCloseButton(*popup);

                // The rows are 320 apart and the cards 290 high, which leaves a gap of 30.
                const float rowTop = 260;
                const float rowBottom = -60;
                // Columns are 230 apart for cards 210 wide, a gap of 20. The outer edges lie at
                // -450 and 450, 40 inside the 980 wide panel.
                const float xs[] = {-345, -115, 115, 345};
                for (int day = 0; day < 4; ++day) {
                    popup->_listItem.emplace_back(
                        BuildCard(panel, *popup, day, {xs[day], rowTop}, kCardSize.x));
                }
                // Subtracting 4 reuses the first two columns for days 4 and 5.
                for (int day = 4; day < 6; ++day) {
                    popup->_listItem.emplace_back(
                        BuildCard(panel, *popup, day, {xs[day - 4], rowBottom}, kCardSize.x));
                }
                // Spans the last two columns: 210 + 20 + 210 = 440 wide, centred at 230, midway
                // between 115 and 345. Its right edge is at 450, in line with the row above.
                popup->_listItem.emplace_back(BuildCard(panel, *popup, 6, {230, rowBottom}, 440));

                engine::Button* claim = UiParts::MakePillButton(
                    panel, "OnClickClaim", "Claim", "Mint", UiParts::kMint, {0, -390}, {420, 150});
                claim->onClick.Add([popup] { popup->OnClickClaim(); });
                popup->_btnClaim = &claim->Object();

                engine::Button* video =
                    UiParts::MakePillButton(panel, "OnClickClaimAds", "Claim next", "Lilac",
                                            UiParts::kLilac, {0, -390}, {520, 150});
                UiParts::MakeImage(&video->Object(), "IconVideo", "Ui/Icon/Video",
                                   engine::Color::White(), {-195, 6}, {84, 84})
                    ->raycastTarget = false;
                video->onClick.Add([popup] { popup->OnClickClaimAds(); });
                popup->_btnClaimX2 = &video->Object();

                // Starts as zero time; SetInfoDailyReward writes the real value.
                popup->_timeRemainText = UiParts::MakeLabel(
                    panel, "TxtTimeRemain", PopupDailyReward::FormatTimeRemain(0), 50,
                    UiParts::kInk, {0, -390}, {820, 90});
                engine::Text* out =
                    UiParts::MakeLabel(panel, "TxtOutOfStock", "All rewards claimed!", 52,
                                       UiParts::kHotPink, {0, -390}, {820, 90});
                popup->_txtOutOfStock = &out->Object();
                // Hidden from the start, because CheckAllItem changes nothing when there is no
                // user data and the line would otherwise cover the buttons.
                out->Object().SetActive(false);
                return layout.root;
            }};
}
