/*
 * Checks the set of locked categories that each doll has in the preference store, saved as
 * category names joined by commas. SetLocked changes one category, and IsLocked is asked only
 * after a restart, so its answers must come from the store. Parse and Format translate between
 * text and set, and must undo each other for every set tried.
 */
#include <gtest/gtest.h>

#include "game/data/MixLocks.h"
#include "game/data/PreferenceKeys.h"
#include "tests/game/data/GameDataRun.h"

using testing_support::GameWorld;
using T = Configs::ITEM_TYPE;

namespace {

TEST(MixLocks, EachDollsLocksSurviveARestartUnderTheirOwnKeys) {
    GameWorld game;
    game.Content().CopyTables();
    game.Start();
    MixLocks::SetLocked(DollType::GIRL, T::OUTFIT, true);
    MixLocks::SetLocked(DollType::GIRL, T::SCENERY, true);
    MixLocks::SetLocked(DollType::BOY, T::FRONT_HAIR, true);
    // Taking a lock back must also take its name out of the stored text, which is why only OUTFIT
    // is left for the girl.
    MixLocks::SetLocked(DollType::GIRL, T::SCENERY, false);
    game.Restart();
    EXPECT_TRUE(MixLocks::IsLocked(DollType::GIRL, T::OUTFIT));
    EXPECT_FALSE(MixLocks::IsLocked(DollType::GIRL, T::SCENERY));
    EXPECT_FALSE(MixLocks::IsLocked(DollType::GIRL, T::FRONT_HAIR));
    EXPECT_TRUE(MixLocks::IsLocked(DollType::BOY, T::FRONT_HAIR));
    EXPECT_FALSE(MixLocks::IsLocked(DollType::BOY, T::OUTFIT));
    EXPECT_EQ(game.Prefs().GetString("mixLocksGirl", ""), "OUTFIT");
    EXPECT_EQ(game.Prefs().GetString("mixLocksBoy", ""), "FRONT_HAIR");
    // New keys beside the store's own: none of its properties is read or written for them.
    EXPECT_EQ(PreferenceKeys::Find("mixLocksGirl"), nullptr);
    EXPECT_EQ(PreferenceKeys::Find("mixLocksBoy"), nullptr);
}

TEST(MixLocks, TheStoredValueReadsBackAndBadNamesAreSkipped) {
    struct Case {
        const char* stored;
        std::vector<T> locked;
    };
    // Names count only when spelled exactly: of "outfit,HAT,,11,OUTFIT" just the last entry is
    // kept, and 11 is not read as a category index. The order of names makes no difference to the
    // set.
    const Case cases[] = {
        {"", {}},
        {"OUTFIT", {T::OUTFIT}},
        {"OUTFIT,GRADIENT", {T::OUTFIT, T::GRADIENT}},
        {"GRADIENT,SKIN", {T::SKIN, T::GRADIENT}},
        {"outfit,HAT,,11,OUTFIT", {T::OUTFIT}},
        {",,,", {}},
        {"OUTFIT,", {T::OUTFIT}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        MixLocks::Set expected;
        for (T type : c.locked) expected.set(static_cast<size_t>(type));
        const MixLocks::Set parsed = MixLocks::Parse(c.stored);
        EXPECT_EQ(parsed, expected);
        EXPECT_EQ(MixLocks::Parse(MixLocks::Format(parsed)), parsed);
    }
    MixLocks::Set all;
    // With every bit set, a category whose name Format writes but Parse does not know would show
    // up here.
    all.set();
    EXPECT_EQ(MixLocks::Parse(MixLocks::Format(all)), all);
}

}  // namespace
