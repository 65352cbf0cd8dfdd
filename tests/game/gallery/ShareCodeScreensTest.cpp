/*
 * Drives the copying and pasting of couple codes through the game's own screens. A GalleryWorld
 * runs the game and taps buttons by name, and frames must pass before a toast or a saved record is
 * read. The code travels as text through the platform clipboard, or straight into PasteCode in one
 * test. Outfits are compared as strings of digit pairs, which the helpers read from the dolls or
 * alter one item at a time. Between them the tests look at toasts, outfits, photo settings and the
 * undo history.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "game/data/DataCenter.h"
#include "game/data/OutfitCode.h"
#include "game/data/ShareCode.h"
#include "game/data/UserData.h"
#include "game/dressing/DressingHistory.h"
#include "game/dressing/ItemBtn.h"
#include "game/gallery/BtnBgController.h"
#include "game/gallery/CopyCode.h"
#include "game/shell/popups/UIManager.h"
#include "tests/game/gallery/GalleryWorld.h"

namespace {

using gallery_tests::GalleryWorld;
using ITEM_TYPE = Configs::ITEM_TYPE;

engine::Clipboard& Clipboard() {
    return *engine::Platform::Get()->clipboard;
}

// Needs an entered session, since the doll is reached through coupleDoll. The string has the same
// form as DollGirlData and ShareCode::Couple's girl, so they compare directly.
std::string GirlCode(GalleryWorld& game) {
    return OutfitCode::FromSkinNames(game.Session()->coupleDoll->GetDollGirl()->GetDollData());
}
std::string BoyCode(GalleryWorld& game) {
    return OutfitCode::FromSkinNames(game.Session()->coupleDoll->GetDollBoy()->GetDollData());
}

// The first scenery button of the photo screen's row that is an item the player has.
std::string FirstOwnedScenery(GalleryWorld& game) {
    // Only five candidates are looked at. seen++ runs after the null and "00" checks, so buttons
    // dropped by those use up no place; the sixth candidate finds seen at 5 and is passed over.
    int seen = 0;
    for (const auto& ref : game.Capture()->_listBtnBg) {
        const BtnBgController* button = ref.Get();
        if (!button || button->SkinName().ends_with("00") || seen++ > 4) continue;
        if (!game.Data()->CheckItem(ITEM_TYPE::SCENERY, button->ItemIndex(),
                                    Configs::STATE_ITEM::LOCK_DAILY, DollType::GIRL)) {
            return button->Object().Name();
        }
    }
    return "";
}

TEST(ShareCodeScreens, ACoupleCopiedInOneDataFolderIsSavedTheSameInAnother) {
    std::string code;
    DollGalleryData saved;
    {
        // This world ends with the block, before the second one is built; code and saved are
        // copies that outlast it.
        GalleryWorld first;
        ASSERT_TRUE(first.EnterDressUp());
        first.Session()->coupleDoll->RandomSkinCouple();
        first.Frames(2);
        first.Tap("OnClickCapture");
        first.Advance(1.0);
        const std::string scenery = FirstOwnedScenery(first);
        ASSERT_FALSE(scenery.empty());
        ASSERT_TRUE(first.Tap(scenery));
        ASSERT_TRUE(first.Tap("FilterGreen"));
        ASSERT_TRUE(first.Tap("OnClickButtonFlip"));
        first.Frames(2);
        ASSERT_TRUE(first.Tap("OnClickCopyCode"));
        first.Frames(2);
        EXPECT_EQ(first.ToastText(), CopyCode::kToastCopied);
        code = Clipboard().Text();
        ASSERT_TRUE(code.starts_with("SD1-")) << code;
        ASSERT_TRUE(first.Tap("OnClickButtonSaveAvatar"));
        first.Frames(3);
        ASSERT_EQ(first.Data()->GalleryData.GetDataCount(), 1);
        saved = *first.Data()->GalleryData.GetDollByIndex(0);
        // Green and -1 are not the starting settings, so the final comparison can't pass on
        // untouched values.
        ASSERT_EQ(saved.DollFilterColor, FilterColor::Green);
        ASSERT_EQ(saved.DollFlip, -1.0f);
    }
    GalleryWorld second;
    ASSERT_NE(second.run.world->DataDir(), std::filesystem::path());
    EXPECT_EQ(second.Data()->GalleryData.GetDataCount(), 0) << "a data folder of its own";
    ASSERT_TRUE(second.EnterDressUp());
    const std::string girlBefore = GirlCode(second);
    ASSERT_NE(girlBefore, saved.DollGirlData);
    Clipboard().SetText(code);
    ASSERT_TRUE(second.Tap("OnClickPasteCode"));
    second.Frames(2);
    EXPECT_EQ(second.ToastText(), GamePlay::kToastCodePasted);
    EXPECT_EQ(second.Session()->GetHistory().Size(), 1u) << "the paste is one undo step";
    second.Tap("OnClickCapture");
    second.Advance(1.0);
    ASSERT_TRUE(second.Tap("OnClickButtonSaveAvatar"));
    second.Frames(3);
    ASSERT_EQ(second.Data()->GalleryData.GetDataCount(), 1);
    // The second run chose no scenery, filter or flip of its own, so a full match means the pasted
    // code carried them along with the outfits.
    EXPECT_EQ(*second.Data()->GalleryData.GetDollByIndex(0), saved);
}

TEST(ShareCodeScreens, TheGalleryPopupCopiesTheSavedCouple) {
    GalleryWorld game;
    game.AddCouples(1, FilterColor::Yellow, 0.6f, -1);
    const DollGalleryData record = *game.Data()->GalleryData.GetDollByIndex(0);
    game.OpenGallery();
    ASSERT_TRUE(game.Tap("ItemGallery0"));
    game.Advance(1);
    ASSERT_TRUE(game.Tap("OnClickCopyCode"));
    game.Frames(2);
    EXPECT_EQ(game.ToastText(), CopyCode::kToastCopied);
    const ShareCode::Decoded decoded = ShareCode::Decode(Clipboard().Text());
    // A failed decode stops the test here, before its couple is compared.
    ASSERT_EQ(decoded.error, ShareCode::Error::None) << Clipboard().Text();
    EXPECT_EQ(decoded.couple.girl, record.DollGirlData);
    EXPECT_EQ(decoded.couple.boy, record.DollBoyData);
    EXPECT_EQ(decoded.couple.filter, FilterColor::Yellow);
    EXPECT_FLOAT_EQ(decoded.couple.filterAlpha, 0.6f);
    EXPECT_EQ(decoded.couple.flip, -1.0f);
}

// The catalogue position and item number of the first daily-locked girl item, if any.
std::optional<std::pair<ITEM_TYPE, int>> DailyLockedGirlItem() {
    const auto& content = *DataCenter::Instance();
    for (int t = 0; t < Configs::DOLL_ITEM_TYPE_COUNT; ++t) {
        const auto type = static_cast<ITEM_TYPE>(t);
        const auto& previews = content.GetPreview(type, DollType::GIRL);
        for (size_t p = 0; p < previews.size(); ++p) {
            if (UserData::Instance()->CheckItem(type, static_cast<int>(p),
                                                Configs::STATE_ITEM::LOCK_DAILY, DollType::GIRL)) {
                // CheckItem takes the position p, while the number returned is read from the
                // preview's name. Outfit strings hold that number, and the two need not agree.
                return std::pair{type, DataCenter::ItemNumberOf(previews[p]->name).value_or(-1)};
            }
        }
    }
    return std::nullopt;
}

// Each item type owns two digits, at 2 * type and the place after it: type 3 with number 47 writes
// '4' at 6 and '7' at 7. The number must lie in 0 to 99 and the string must reach that far. outfit
// is a copy, so the caller's string is unchanged.
std::string WithItem(std::string outfit, ITEM_TYPE type, int number) {
    const auto at = 2 * static_cast<size_t>(type);
    outfit[at] = static_cast<char>('0' + number / 10);
    outfit[at + 1] = static_cast<char>('0' + number % 10);
    return outfit;
}

TEST(ShareCodeScreens, APastedLockedItemStaysOffAndTheRestIsWornAsOneUndoStep) {
    GalleryWorld game;
    // Comes before the search for a locked item, which counts on the reward being unclaimed.
    UserData::Instance()->SetIsClaimedDailyRewardNormal(false);
    ASSERT_TRUE(game.EnterDressUp());
    // Dressing the boy: the girl's locked item brings her back in front.
    ASSERT_TRUE(game.Tap("OnClickSwap"));
    game.Frames(3);
    ASSERT_EQ(game.Session()->GetDoll(), game.Session()->coupleDoll->GetDollBoy());
    const auto locked = DailyLockedGirlItem();
    ASSERT_TRUE(locked) << "the content has a daily-reward item";
    const std::string girl = GirlCode(game);
    const std::string boy = BoyCode(game);
    // A boy's outfit other than the one he wears, and the locked item on the girl.
    const auto& boyOutfits = DataCenter::Instance()->GetPreview(ITEM_TYPE::OUTFIT, DollType::BOY);
    ASSERT_GE(boyOutfits.size(), 3u);
    const int boyOutfit = DataCenter::ItemNumberOf(boyOutfits[2]->name).value_or(0);
    ShareCode::Couple couple;
    // Only one digit pair differs from what she wears, so with the locked item left off her code
    // must come out exactly as before.
    couple.girl = WithItem(girl, locked->first, locked->second);
    couple.boy = WithItem(boy, ITEM_TYPE::OUTFIT, boyOutfit);
    couple.filter = FilterColor::Purple;
    couple.filterAlpha = 0.5f;
    couple.flip = -1;
    // The starting outfit, flip and filter must differ from the pasted ones, or neither the paste
    // nor its undo would show.
    ASSERT_NE(couple.boy, boy);
    ASSERT_EQ(game.Data()->currentFlip, 1.0f);
    ASSERT_EQ(game.Data()->currentColorFilter, FilterColor::None);
    const std::string toast = game.Session()->PasteCode(ShareCode::Encode(couple));
    EXPECT_EQ(toast, GamePlay::kToastCodeLockedLeftOff);
    EXPECT_EQ(GirlCode(game), girl) << "the locked item is not worn";
    // The girl is dressed with the locked item's tab open: it shows there, padlocked.
    GamePlay* gp = game.Session();
    EXPECT_EQ(gp->GetDoll(), gp->coupleDoll->GetDollGirl());
    ASSERT_EQ(gp->CurrentCatalogueType(), std::optional<ITEM_TYPE>(locked->first));
    bool shown = false;
    // One button must meet every condition at once: active, padlocked for the daily reward and
    // carrying the item's number. Empty refs are skipped.
    for (const auto& ref : gp->ListButtonItems()) {
        const ItemBtn* b = ref.Get();
        shown = shown || (b && b->Object().ActiveSelf() && b->IsLockedDailyReward() &&
                          DataCenter::ItemNumberOf(b->SkinLink()) == locked->second);
    }
    EXPECT_TRUE(shown) << "the locked item's button is in the grid";
    EXPECT_EQ(BoyCode(game), couple.boy);
    EXPECT_EQ(game.Session()->GetHistory().Size(), 1u);
    EXPECT_EQ(game.Data()->currentFlip, -1.0f);
    EXPECT_EQ(game.Data()->currentColorFilter, FilterColor::Purple);
    // One undo takes back the outfits and the photo settings together; a redo brings both.
    game.Session()->OnClickUndo();
    EXPECT_EQ(BoyCode(game), boy);
    EXPECT_EQ(game.Data()->currentFlip, 1.0f);
    EXPECT_EQ(game.Data()->currentColorFilter, FilterColor::None);
    game.Session()->OnClickRedo();
    EXPECT_EQ(BoyCode(game), couple.boy);
    EXPECT_EQ(game.Data()->currentFlip, -1.0f);
    EXPECT_EQ(game.Data()->currentColorFilter, FilterColor::Purple);
}

TEST(ShareCodeScreens, ABadPasteTellsWhyAndChangesNothing) {
    GalleryWorld game;
    ASSERT_TRUE(game.EnterDressUp());
    const std::string girl = GirlCode(game);
    const std::string boy = BoyCode(game);
    game.Data()->currentColorFilter = FilterColor::Red;
    game.Data()->currentFlip = 1;

    // A well-formed code naming an outfit number the catalogue does not have.
    const auto& outfits = DataCenter::Instance()->GetPreview(ITEM_TYPE::OUTFIT, DollType::GIRL);
    // Searches down from 99, the largest number two digits hold, for one no outfit uses. With 99
    // in use and 98 free, the first pass ends with taken true and steps to 98; the second finds no
    // match and breaks before the decrement, leaving 98.
    int missing = 99;
    for (bool taken = true; taken && missing > 0; --missing) {
        taken = false;
        for (const auto& p : outfits) taken = taken || DataCenter::ItemNumberOf(p->name) == missing;
        if (!taken) break;
    }
    ShareCode::Couple unknown;
    unknown.girl = WithItem(girl, ITEM_TYPE::OUTFIT, missing);
    unknown.boy = boy;
    unknown.flip = -1;
    const std::string good = ShareCode::Encode(unknown);
    ASSERT_FALSE(good.empty());
    std::string damaged = good;
    // Index 6 lies past the four characters of the SD1- prefix, so the text still looks like a
    // code and only its content is wrong. Choosing 8 when a 7 is already there makes sure the
    // character changes.
    damaged[6] = damaged[6] == '7' ? '8' : '7';

    struct Case {
        std::string text;
        std::string toast;
    };
    // Each text must fail for its own reason. The 5000 Zs also lack the prefix, so length has to
    // be judged ahead of origin. The last code is well formed and is refused only for its unknown
    // outfit.
    const Case cases[] = {
        {"", ShareCode::Describe(ShareCode::Error::Empty)},
        {"my favourite couple", ShareCode::Describe(ShareCode::Error::Foreign)},
        {"SD7-" + good.substr(4), ShareCode::Describe(ShareCode::Error::NewerVersion)},
        {damaged, ShareCode::Describe(ShareCode::Error::Damaged)},
        {std::string(5000, 'Z'), ShareCode::Describe(ShareCode::Error::TooLong)},
        {good, GamePlay::kToastCodeUnknownItems},
    };
    // One world serves the whole list, so a change left behind by an early case would fail the
    // later ones too.
    for (const Case& c : cases) {
        Clipboard().SetText(c.text);
        ASSERT_TRUE(game.Tap("OnClickPasteCode"));
        game.Frames(2);
        EXPECT_EQ(game.ToastText(), c.toast) << c.text.substr(0, 40);
        // The toast goes, so the next case's is the one on screen.
        game.Advance(UIManager::kToastTime + 0.5);
        EXPECT_EQ(GirlCode(game), girl);
        EXPECT_EQ(BoyCode(game), boy);
        EXPECT_EQ(game.Session()->GetHistory().Size(), 0u);
        EXPECT_EQ(game.Data()->currentColorFilter, FilterColor::Red);
        EXPECT_EQ(game.Data()->currentFlip, 1.0f);
    }
}

}  // namespace
