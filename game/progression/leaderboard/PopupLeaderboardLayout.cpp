/*
 * Builds the leaderboard popup and its rows in code. Template makes the popup frame, adds the
 * PopupLeaderboard component and then fills in the podium, the gift bar, the list and the two
 * buttons, handing each part to the component through its fields. RowTemplate is only stored
 * there; the popup spawns rows from it when a view is set up. Within a parent, parts made later
 * are drawn over earlier ones, so the order of the calls is also the layering.
 */
#include "game/progression/leaderboard/PopupLeaderboardLayout.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/progression/leaderboard/ItemLeaderboard.h"
#include "game/progression/leaderboard/PopupLeaderboard.h"
#include "game/progression/leaderboard/ProgressGift.h"
#include "game/progression/leaderboard/TopLeaderboard.h"
#include "game/shell/popups/PopupLayout.h"
#include "game/shell/ui/UiParts.h"

namespace {

using engine::GameObject;
using engine::Vec2;

constexpr int kMilestoneLabels = 4;
constexpr float kBarWidth = 720;

// A picture that is only looked at: it takes no touches, so it does not block what lies under it.
engine::Image* Picture(GameObject* parent, const std::string& name, const char* sprite,
                       engine::Color fallback, Vec2 position, Vec2 size) {
    engine::Image* image = UiParts::MakeImage(parent, name, sprite, fallback, position, size);
    image->raycastTarget = false;
    return image;
}

void BuildPodium(GameObject* panel, PopupLeaderboard* popup) {
    GameObject* podium = GameObject::Create("TopLeaderboard", panel);
    podium->Transform().anchoredPosition = {0, 560};
    podium->Transform().sizeDelta = {900, 380};
    auto* top = podium->AddComponent<TopLeaderboard>();
    Picture(podium, "Podium", "Ui/Leaderboard/Podium", UiParts::kLilac, {0, -170}, {760, 110});
    // Index 0 is first place, in the middle and 40 higher; second stands on the left and third on
    // the right. The medals, avatars and names use the same index.
    const Vec2 places[3] = {{0, 40}, {-260, 0}, {260, 0}};
    const char* medals[3] = {"Ui/Leaderboard/Medal1", "Ui/Leaderboard/Medal2",
                             "Ui/Leaderboard/Medal3"};
    for (int i = 0; i < 3; ++i) {
        const float size = i == 0 ? 170.0f : 140.0f;
        // The frame is 24 larger than the avatar and made before it, so a rim of 12 shows on each
        // side.
        Picture(podium, "Frame" + std::to_string(i + 1), "Ui/Common/AvatarFrame", UiParts::kPink,
                places[i], {size + 24, size + 24});
        top->imgAvatar[static_cast<size_t>(i)] =
            Picture(podium, "Avatar" + std::to_string(i + 1), "Avatar/Avatar00", UiParts::kLilac,
                    places[i], {size, size});
        // The medal sits at the lower right of the avatar. For first place, 170 * 0.42 is 71.4,
        // which puts it at (71.4, -31.4).
        Picture(podium, "Medal" + std::to_string(i + 1), medals[i], UiParts::kHotPink,
                {places[i].x + size * 0.42f, places[i].y - size * 0.42f}, {70, 70});
        engine::Text* name =
            UiParts::MakeLabel(podium, "Name" + std::to_string(i + 1), "", 34, UiParts::kPlum,
                               {places[i].x, places[i].y - size * 0.5f - 34}, {250, 50});
        // Names differ in length, so the text is fitted to its box.
        name->bestFit = true;
        top->txtName[static_cast<size_t>(i)] = name;
    }
    popup->topLeaderboard = top;
}

// Builds the bar with its milestones. The gift, tick and score lists each get one entry per pass,
// so one index means the same milestone in all three.
void BuildProgress(GameObject* panel, PopupLeaderboard* popup) {
    GameObject* holder = GameObject::Create("ProgressGift", panel);
    holder->Transform().anchoredPosition = {0, 300};
    holder->Transform().sizeDelta = {kBarWidth + 120, 150};
    auto* bar = holder->AddComponent<ProgressGift>();
    Picture(holder, "Track", "Ui/Progress/Track", UiParts::kGray, {0, 0}, {kBarWidth, 40});
    engine::Image* fill =
        Picture(holder, "Fill", "Ui/Progress/FillPink", UiParts::kHotPink, {0, 0}, {kBarWidth, 40});
    // The fill has the size and place of the track and is revealed by fillAmount, from 0 for empty
    // to 1 for full, so its width never has to change.
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    fill->fillAmount = 0;
    bar->imgProgress = fill;
    bar->sprGiftClose = UiParts::FindSprite("Ui/Icon/Gift");
    bar->sprGiftOpen = UiParts::FindSprite("Ui/Icon/GiftOpen");
    for (int i = 0; i < kMilestoneLabels; ++i) {
        // Milestones stand at the end of each quarter of the bar: -180, 0, 180 and 360. The last
        // gift reaches 45 past the bar's end, which is why the holder is 120 wider than the bar.
        const float x = -kBarWidth / 2 + kBarWidth * static_cast<float>(i + 1) / kMilestoneLabels;
        engine::Image* gift = Picture(holder, "Gift" + std::to_string(i), "Ui/Icon/Gift",
                                      UiParts::kPink, {x, 10}, {90, 90});
        bar->listGift.push_back(gift);
        engine::Image* tick = Picture(holder, "Tick" + std::to_string(i), "Ui/Mark/Tick",
                                      UiParts::kMint, {x + 30, -10}, {50, 50});
        // Ticks start hidden, so a new bar shows no milestone as reached.
        tick->Object().SetActive(false);
        bar->listTick.push_back(&tick->Object());
        engine::Text* label = UiParts::MakeLabel(holder, "Score" + std::to_string(i), "", 34,
                                                 UiParts::kPlum, {x, -60}, {150, 44});
        bar->listScore.push_back(label);
    }
    popup->progressGift = bar;
}

}  // namespace

// One row as the pool makes it. SpawnRows later sets its anchors, size and position, so the width
// given here is only a starting value; the height must stay kRowHeight, on which the slots are
// based.
engine::ObjectTemplate PopupLeaderboardLayout::RowTemplate() {
    return {"ItemLeaderboard", [](GameObject* parent) {
                GameObject* row = GameObject::Create("ItemLeaderboard", parent);
                row->Transform().sizeDelta = {860, PopupLeaderboard::kRowHeight};
                auto* item = row->AddComponent<ItemLeaderboard>();
                item->sprBgNormal = UiParts::FindSprite("Ui/Panel/Row");
                item->sprBgOfMe = UiParts::FindSprite("Ui/Panel/RowHighlight");
                GameObject* face = GameObject::Create("Face", row);
                face->Transform().SetAnchors({0, 0}, {1, 1});
                // The visible part is 16 smaller than the row in both directions. This leaves a
                // gap of 16 between neighbours while the row itself still fills its slot.
                face->Transform().sizeDelta = {-16, -16};
                engine::Image* back = UiParts::AddImage(face, "Ui/Panel/Row", UiParts::kCream);
                back->raycastTarget = false;
                item->imgBg = back;
                // Ranks go up to 1000, the 999 generated players and the player, so the box and
                // its fitted text must take four digits.
                engine::Text* rank = UiParts::MakeLabel(face, "TxtIndex", "#1000", 40,
                                                        UiParts::kPlum, {-330, 0}, {170, 60});
                rank->bestFit = true;
                item->txtIndex = rank;
                Picture(face, "AvatarFrame", "Ui/Common/AvatarFrame", UiParts::kPink, {-185, 0},
                        {116, 116});
                item->imgAvatar = Picture(face, "ImgAvatar", "Avatar/Avatar00", UiParts::kLilac,
                                          {-185, 0}, {96, 96});
                engine::Text* name =
                    UiParts::MakeLabel(face, "TxtName", "", 40, UiParts::kInk, {40, 0}, {300, 60});
                name->horizontalAlign = engine::HorizontalAlign::Left;
                name->bestFit = true;
                item->txtName = name;
                Picture(face, "Heart", "Ui/Icon/Heart", UiParts::kHotPink, {245, 0}, {60, 60});
                engine::Text* hearts = UiParts::MakeLabel(face, "TxtNumHeart", "0", 38,
                                                          UiParts::kHotPink, {345, 0}, {140, 60});
                hearts->horizontalAlign = engine::HorizontalAlign::Left;
                hearts->bestFit = true;
                item->txtNumHeart = hearts;
                return row;
            }};
}

engine::ObjectTemplate PopupLeaderboardLayout::Template() {
    return {
        "PopupLeaderboard", [](GameObject* parent) {
            PopupLayout layout =
                PopupLayout::Build(parent, "PopupLeaderboard", "Leaderboard", {980, 1720});
            GameObject* panel = layout.Panel();
            auto* popup = layout.root->AddComponent<PopupLeaderboard>();
            layout.Wire(*popup);
            layout.AddCloseButton(*popup);
            // The template must be set before the first view is set up, since SpawnRows takes its
            // rows from it.
            popup->itemLeaderboard = RowTemplate();
            BuildPodium(panel, popup);
            BuildProgress(panel, popup);

            // The backing is made before the list so that it lies behind it. It is larger by 20 at
            // each side and 15 at top and bottom.
            Picture(panel, "ListBack", "Ui/Panel/Inset", UiParts::kCream, {0, -250}, {920, 880});
            engine::ScrollView list =
                engine::CreateScrollView(panel, "ScrLeaderboard", {0, -250}, {880, 850});
            // Rows are as wide as the content, so the list moves only up and down.
            list.scroll->horizontal = false;
            popup->scrLeaderboard = list.scroll;

            engine::Button* home = UiParts::MakePillButton(
                panel, "OnClickClose", "Home", "Lilac", UiParts::kLilac, {-235, -760}, {380, 130});
            // The button sits inside the popup it calls, so the plain pointer is captured.
            home->onClick.Add([popup] { popup->OnClickClose(); });
            // PlaceButtons shows, hides and moves both buttons for each view. At -235 and 150 with
            // a width of 380 they end at -45 and begin at -40, so a wider button would overlap the
            // other.
            popup->btnHome = &home->Object();
            engine::Button* battle =
                UiParts::MakePillButton(panel, "OnClickBattle", "Battle", "Pink", UiParts::kHotPink,
                                        {150, -760}, {380, 130});
            battle->onClick.Add([popup] { popup->OnClickBattle(); });
            popup->btnBattle = &battle->Object();
            return layout.root;
        }};
}
