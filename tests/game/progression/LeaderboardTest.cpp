/*
 * Checks how the leaderboard places the player in a table, animates the climb after a won battle
 * and pays gifts for milestones passed. The tests go from window arithmetic on plain rows, through
 * parsing of the table document, to the popup driven by simulated time. Tables run from the
 * weakest row to the strongest, so a higher index means more hearts and a smaller rank number.
 * Tests on a known table set it and the hearts first, build the nine-row home view, and only then
 * raise the hearts and open the eighteen-row view, because the climb runs from the old place to
 * the new one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/progression/leaderboard/ItemLeaderboard.h"
#include "game/progression/leaderboard/LeaderboardWindow.h"
#include "game/progression/leaderboard/ListUserLeaderBoardData.h"
#include "game/progression/leaderboard/PopupLeaderboard.h"
#include "game/progression/leaderboard/ProgressGift.h"
#include "game/progression/leaderboard/TopLeaderboard.h"
#include "tests/game/modes/BattleWorld.h"
#include "tests/game/progression/ProgressionWorld.h"
#include "tests/support/TestLog.h"

namespace {

using battle_tests::BattleWorld;

// 999 generated rows: row k has rank 999 - k and 40 + 45 k hearts.
std::vector<UserLeaderBoardData> Table() {
    std::vector<UserLeaderBoardData> table;
    for (int k = 0; k < 999; ++k) {
        // Name and avatar follow from the row number too, so tests can predict them: row 998 is
        // Bot998 with avatar 3, rank 1 and 44,950 hearts.
        table.push_back({999 - k, k % 5, "Bot" + std::to_string(k), 40 + 45 * k, false});
    }
    return table;
}

// Keeps the window's order, which starts with the weakest row.
std::vector<int> Ranks(const LeaderboardWindow& window) {
    std::vector<int> ranks;
    for (const auto& row : window.rows) ranks.push_back(row.userRank);
    return ranks;
}

// The window holds up to nine rows: at most four weaker ones, the player, and stronger ones until
// it is full or the table ends. A new player has nobody below and gets eight rows above; a leader
// has nobody above and gets five rows in all. Inserting the player pushes weaker rows down one
// rank, so the ranks stay consecutive.
TEST(LeaderboardWindow, PlacesThePlayerAmongTheTableByHearts) {
    const std::vector<UserLeaderBoardData> table = Table();
    struct Case {
        const char* what;
        int heart;
        std::vector<int> ranks;  // worst to best
        int playerRank;
    };
    // Row 9 has 445 hearts and table rank 990; row 10 has 490. With 446 hearts the player takes
    // rank 990 and row 9 becomes 991. Exactly 445 hearts give the same ranks, so a tie goes to the
    // player, as it does at the top of the table.
    const Case cases[] = {
        {"a new player", 0, {1000, 999, 998, 997, 996, 995, 994, 993, 992}, 1000},
        {"between rows 9 and 10",
         table[9].numHeart + 1,
         {994, 993, 992, 991, 990, 989, 988, 987, 986},
         990},
        {"level with row 9 stays below it",
         table[9].numHeart,
         {994, 993, 992, 991, 990, 989, 988, 987, 986},
         990},
        {"above everyone", table[998].numHeart + 5, {5, 4, 3, 2, 1}, 1},
        {"level with the strongest", table[998].numHeart, {5, 4, 3, 2, 1}, 1},
    };
    for (const Case& c : cases) {
        const LeaderboardWindow window = LeaderboardWindow::Build(table, 9, c.heart, "Me", 2);
        EXPECT_EQ(Ranks(window), c.ranks) << c.what;
        EXPECT_EQ(window.playerRank, c.playerRank) << c.what;
        int players = 0;
        for (const auto& row : window.rows) players += row.isPlayer ? 1 : 0;
        EXPECT_EQ(players, 1) << c.what;
    }
}

// Extending adds stronger rows only. Beating row 996 gives rank 3 with four rows below and two
// above, so that window ends at seven rows.
TEST(LeaderboardWindow, TheAfterBattleWindowAddsRowsAboveUpToEighteen) {
    const std::vector<UserLeaderBoardData> table = Table();
    LeaderboardWindow window = LeaderboardWindow::Build(table, 9, 0, "Me", 0);
    window.Extend(table, 18);
    ASSERT_EQ(window.rows.size(), 18u);
    for (size_t i = 1; i < window.rows.size(); ++i) {
        EXPECT_EQ(window.rows[i].userRank, 1000 - static_cast<int>(i));
    }
    // Rows are stored weakest first but this position counts from the top, so row 0 of 18 is at
    // 17.
    EXPECT_EQ(window.PlayerPositionFromTop(), 17);
    LeaderboardWindow top = LeaderboardWindow::Build(table, 9, table[996].numHeart + 1, "Me", 0);
    top.Extend(table, 18);
    EXPECT_EQ(Ranks(top), (std::vector<int>{7, 6, 5, 4, 3, 2, 1}))
        << "the table ends before 18 rows";
}

// Rows 10 and 11 land directly above the player in the window, so a search by name could hit one
// of them instead of the player's row. The empty name is tried for the same reason.
TEST(LeaderboardWindow, ThePlayersRowIsMarkedNotFoundByName) {
    std::vector<UserLeaderBoardData> table = Table();
    table[10].userName = "Me";
    table[11].userName = "";
    for (const std::string name : {"Me", ""}) {
        const LeaderboardWindow window =
            LeaderboardWindow::Build(table, 9, table[9].numHeart + 1, name, 0);
        ASSERT_EQ(window.PlayerPositionFromTop(), 4) << '"' << name << '"';
        EXPECT_EQ(window.rows[4].userRank, 990);
        EXPECT_FALSE(window.rows[5].isPlayer);
    }
}

// One bad row does not void the table: an element that is no object is skipped and the next one
// kept, and of two rows with falling hearts one remains. The expected message must be logged
// exactly once.
TEST(LeaderboardTable, BadDocumentsGiveWhatCanBeReadAndALogLine) {
    struct Case {
        const char* text;
        size_t rows;
        const char* log;
    };
    const Case cases[] = {
        {"", 0, ""},
        {"[]", 0, ""},
        {"{}", 0, "has no ListData array"},
        {R"({"ListData": 5})", 0, "has no ListData array"},
        {R"({"ListData": [1, {"userRank": 999, "userAvatar": 0, "userName": "A", "numHeart": 40}]})",
         1, "is not an object"},
        {R"({"ListData": [{"userRank": 2, "userAvatar": 0, "userName": "A", "numHeart": 90},
                          {"userRank": 1, "userAvatar": 0, "userName": "B", "numHeart": 50}]})",
         1, "fewer hearts than the row before"},
    };
    for (const Case& c : cases) {
        testing_support::ScopedLogCapture log;
        const ListUserLeaderBoardData data = ListUserLeaderBoardData::Parse(c.text, "test");
        EXPECT_EQ(data.ListData.size(), c.rows) << c.text;
        // An empty log text means that the case makes no demand on logging.
        if (*c.log) {
            EXPECT_EQ(log.Sink().Count(c.log), 1u) << c.text;
        }
    }
}

// Placing by hearts relies on the table running from weakest to strongest. Steps of at least 40
// guarantee that order and rule out ties between rows.
TEST(LeaderboardTable, TheShippedTableHas999RowsOfRisingHearts) {
    BattleWorld game;
    const std::vector<UserLeaderBoardData>& table = game.Leaderboard()->Table();
    ASSERT_EQ(table.size(), 999u);
    EXPECT_GE(table.front().numHeart, 40);
    EXPECT_LE(table.front().numHeart, 49);
    for (size_t k = 1; k < table.size(); ++k) {
        const int step = table[k].numHeart - table[k - 1].numHeart;
        ASSERT_GE(step, 40) << k;
        ASSERT_LE(step, 49) << k;
    }
}

// The popup on a known table, its home view built for `heart` hearts.
struct BoardWorld : BattleWorld {
    // The order matters: the home view is built from the table and hearts set by then, and it
    // fixes the place from which a later climb starts.
    explicit BoardWorld(int heart) {
        board = Leaderboard();
        board->SetTable(Table());
        UserData::SetHeart(heart);
        board->InitListLeaderboard(9);
    }
    // A won battle: more hearts, then the after-battle view until its climb ends.
    void Climb(int heart) {
        UserData::SetHeart(heart);
        UIManager::Instance()->Open(PopupId::Leaderboard, 18);
        // The cap of 600 frames keeps a climb that never ends from hanging the test.
        for (int frame = 0; frame < 60 * 10 && board->IsRunFxUpRank(); ++frame) Frames(1);
        Advance(0.1);
    }
    PopupLeaderboard* board = nullptr;
};

// Going from 446 to 581 hearts passes rows 10, 11 and 12, so the rank goes from 990 to 987. Each
// passed row drops one slot and one rank, the nearest from 989 to 990. The fourth row above has
// not been passed and keeps rank 986.
TEST(LeaderboardClimb, AWinThatOvertakesThreePlayersClimbsThreePlaces) {
    const std::vector<UserLeaderBoardData> table = Table();
    BoardWorld game(table[9].numHeart + 1);
    ASSERT_EQ(UserData::Instance()->IndexCurLeaderboard(), 990);
    game.Climb(table[12].numHeart + 1);
    PopupLeaderboard* board = game.board;
    ASSERT_EQ(board->Items().size(), 18u);
    // This index still gives the starting slot after the climb, and the item list keeps its build
    // order; the climb changes ranks and anchored positions. That is why the passed rows are found
    // at p0 - k.
    const int p0 = board->CurIndexPlayer();
    ItemLeaderboard* player = board->PlayerItem();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->GetRank(), 987);
    EXPECT_EQ(player->txtIndex->GetText(), "#987");
    EXPECT_EQ(player->GetHeart(), table[12].numHeart + 1);
    EXPECT_EQ(UserData::Instance()->IndexCurLeaderboard(), 987);
    for (int k = 1; k <= 3; ++k) {
        ItemLeaderboard* passed = board->Items()[static_cast<size_t>(p0 - k)].Get();
        EXPECT_EQ(passed->GetRank(), 990 - k + 1) << "passed row " << k;
        // Slot n, counted from the top, has its centre at minus (n + 0.5) row heights; a passed
        // row sits one slot below its index.
        EXPECT_NEAR(passed->Transform().anchoredPosition.y,
                    -PopupLeaderboard::kRowHeight * (static_cast<float>(p0 - k + 1) + 0.5f), 0.5f);
    }
    EXPECT_NEAR(player->Transform().anchoredPosition.y,
                -PopupLeaderboard::kRowHeight * (static_cast<float>(p0 - 3) + 0.5f), 0.5f);
    ItemLeaderboard* notPassed = board->Items()[static_cast<size_t>(p0 - 4)].Get();
    EXPECT_EQ(notPassed->GetRank(), 986);
}

// The namesakes at rows 8 and 10 both fall inside the nine-row window, one on each side of the
// player. The world is set up by hand because the names must be in the table before the view is
// built.
TEST(LeaderboardClimb, APlayerNamedLikeAGeneratedOneStillHasItsOwnRow) {
    std::vector<UserLeaderBoardData> table = Table();
    BattleWorld game;
    PopupLeaderboard* board = game.Leaderboard();
    UserData::Instance()->SetUserName("Twin");
    table[10].userName = "Twin";
    table[8].userName = "Twin";
    board->SetTable(table);
    UserData::SetHeart(table[9].numHeart + 1);
    board->InitListLeaderboard(9);
    int highlighted = 0;
    for (const auto& item : board->Items()) {
        highlighted += item->imgBg->sprite == item->sprBgOfMe ? 1 : 0;
    }
    EXPECT_EQ(highlighted, 1);
    ASSERT_NE(board->PlayerItem(), nullptr);
    EXPECT_EQ(board->PlayerItem()->GetRank(), 990);
    EXPECT_EQ(board->CurIndexPlayer(), 4);
}

// A jump past both 950 and 900 reports only 950; the 900 event waits for the next climb, even
// though that one moves a single place. An event already sent is not repeated.
TEST(LeaderboardClimb, AJumpFrom1000To800SendsTop950NowAndTop900OnTheNextClimb) {
    const std::vector<UserLeaderBoardData> table = Table();
    BoardWorld game(0);
    ASSERT_EQ(UserData::Instance()->IndexCurLeaderboard(), 1000);
    game.Climb(table[199].numHeart + 1);
    EXPECT_EQ(UserData::Instance()->IndexCurLeaderboard(), 800);
    EXPECT_EQ(game.CountEvent("ev_leaderboard_top_950"), 1);
    EXPECT_EQ(game.CountEvent("ev_leaderboard_top_900"), 0);
    game.board->InitListLeaderboard(9);
    game.Climb(table[200].numHeart + 1);
    EXPECT_EQ(UserData::Instance()->IndexCurLeaderboard(), 799);
    EXPECT_EQ(game.CountEvent("ev_leaderboard_top_950"), 1);
    EXPECT_EQ(game.CountEvent("ev_leaderboard_top_900"), 1);
    EXPECT_EQ(game.CountEvent("ev_leaderboard_top_500"), 0);
}

// The podium labels run from first place to third, the reverse of the rows
// LeaderboardWindow::Podium returns.
std::vector<std::string> PodiumNames(const PopupLeaderboard& board) {
    std::vector<std::string> names;
    for (const auto& text : board.topLeaderboard->txtName) names.push_back(text->GetText());
    return names;
}

// Avatars have to move along with the names. Bot998 has avatar 3 (998 % 5) and the player picks 2,
// so a picture left in its old place would show.
TEST(LeaderboardClimb, ThePodiumFollowsAClimbFromThirdToFirst) {
    const std::vector<UserLeaderBoardData> table = Table();
    BoardWorld game(table[996].numHeart + 1);
    ASSERT_EQ(UserData::Instance()->IndexCurLeaderboard(), 3);
    ASSERT_EQ(PodiumNames(*game.board), (std::vector<std::string>{"Bot998", "Bot997", "Player"}));
    UserData::Instance()->SetCurrentAvatarIndex(2);
    game.Climb(table[998].numHeart + 1);
    ASSERT_EQ(game.board->PlayerItem()->txtIndex->GetText(), "#1");
    EXPECT_EQ(PodiumNames(*game.board), (std::vector<std::string>{"Player", "Bot998", "Bot997"}));
    const auto& avatars = DataCenter::Instance()->_listAvatar;
    const TopLeaderboard& top = *game.board->topLeaderboard;
    EXPECT_EQ(top.imgAvatar[0]->sprite.get(), avatars[2].get());
    EXPECT_EQ(top.imgAvatar[1]->sprite.get(),
              avatars[static_cast<size_t>(table[998].userAvatar)].get());
}

// The player is inserted at its rank and pushes weaker rows down: at rank 1 Bot998 becomes second
// and Bot996 drops off. At rank 500 the table's own top three stay as they are.
TEST(LeaderboardWindow, ThePodiumPutsThePlayerAtItsRankAndThePassedPlayersBelow) {
    const std::vector<UserLeaderBoardData> table = Table();
    struct Case {
        int rank;
        std::vector<std::string> names;  // worst to best
        std::vector<int> ranks;
    };
    const Case cases[] = {
        {1, {"Bot997", "Bot998", "Me"}, {3, 2, 1}},
        {2, {"Bot997", "Me", "Bot998"}, {3, 2, 1}},
        {3, {"Me", "Bot997", "Bot998"}, {3, 2, 1}},
        {500, {"Bot996", "Bot997", "Bot998"}, {3, 2, 1}},
    };
    for (const Case& c : cases) {
        // Hearts stay at zero even for rank 1, so the placing has to come from userRank.
        UserLeaderBoardData me{c.rank, 1, "Me", 0, true};
        std::vector<std::string> names;
        std::vector<int> ranks;
        for (const auto& row : LeaderboardWindow::Podium(table, me)) {
            names.push_back(row.userName);
            ranks.push_back(row.userRank);
        }
        EXPECT_EQ(names, c.names) << c.rank;
        EXPECT_EQ(ranks, c.ranks) << c.rank;
    }
}

// The climb's length follows the places passed: a climb to the window's top moves too.
TEST(LeaderboardClimb, TheClimbLastsOneTenthOfASecondPerPlacePassed) {
    const std::vector<UserLeaderBoardData> table = Table();
    struct Case {
        const char* what;
        int startHeart, endHeart;
        int places;
    };
    // The places follow from the rows beaten: ranks 7 to 1 are six, 1000 to 983 seventeen, 990 to
    // 987 three. Eighteen rows leave at most seventeen above the player.
    const Case cases[] = {
        {"from #7 to the top", table[992].numHeart + 1, table[998].numHeart + 1, 6},
        {"17 places, the longest the window holds", 0, table[16].numHeart + 1, 17},
        {"3 places below the window's top", table[9].numHeart + 1, table[12].numHeart + 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BoardWorld game(c.startHeart);
        UserData::SetHeart(c.endHeart);
        UIManager::Instance()->Open(PopupId::Leaderboard, 18);
        PopupLeaderboard* board = game.board;
        ItemLeaderboard* player = board->PlayerItem();
        ASSERT_NE(player, nullptr);
        const int p0 = board->CurIndexPlayer();
        const float startY = player->Transform().anchoredPosition.y;
        const float endY =
            -PopupLeaderboard::kRowHeight * (static_cast<float>(p0 - c.places) + 0.5f);
        const double length = 0.1 * c.places;
        // The climb starts half a second in; halfway through the row is halfway up.
        game.Advance(0.5 + length / 2);
        const float y = player->Transform().anchoredPosition.y;
        // Moving up makes y larger. For three places, halfway is 1.5 rows up, a full row away from
        // either bound.
        EXPECT_GT(y, startY + PopupLeaderboard::kRowHeight * 0.5f);
        EXPECT_LT(y, endY - PopupLeaderboard::kRowHeight * 0.5f);
        EXPECT_FALSE(player->IsFinishRunFxUpRank) << "the rank still counts";
        // The counter's ten steps each end on a frame, so it may finish a few frames late.
        game.Advance(length / 2 + 0.25);
        EXPECT_NEAR(player->Transform().anchoredPosition.y, endY, 0.5f);
        EXPECT_TRUE(player->IsFinishRunFxUpRank);
        // Brings the total to 3 seconds, after 0.5 + length / 2 and length / 2 + 0.25. The longest
        // climb, 1.7 seconds, leaves 0.55 to wait here.
        game.Advance(3.0 - 0.75 - length);
        EXPECT_FALSE(board->IsRunFxUpRank()) << "the whole climb is over within 3 s";
    }
}

// Renames through the profile popup and picks an avatar, then wins a battle from the dress-up
// session on: the after-battle view shows the row as the player has it now.
TEST(LeaderboardClimb, AfterARenameTheBattleViewShowsTheNewNameAndAvatar) {
    progression_tests::ProgressionWorld game;
    game.StartAtHome();
    UserData::Instance()->SetIsDoneRating(true);  // no rating prompt over the result
    // The popup hub built the home view at start, under the old name.
    ASSERT_TRUE(game.Tap("OnClickBtnProfile"));
    game.Advance(0.5);
    ASSERT_TRUE(game.Tap("InputFieldPlayerName"));
    engine::InputField* field = engine::InputField::Focused();
    ASSERT_NE(field, nullptr);
    // The field still holds the default name, so one Backspace per letter empties it; the Return
    // below then stores the new text.
    for (size_t i = 0; i < std::string("Player").size(); ++i) {
        field->OnKeyDown(engine::InputEvent::Key::Backspace);
    }
    field->OnTextInput("Mimi");
    field->OnKeyDown(engine::InputEvent::Key::Return);
    ASSERT_EQ(UserData::Instance()->UserName(), "Mimi");
    ASSERT_TRUE(game.Tap("OnClickBtnAvatar"));
    game.Advance(0.5);
    ASSERT_TRUE(game.Tap("BtnAvatar4"));
    ASSERT_TRUE(game.Tap("PopupAvatar/Panel/OnClickClose"));
    game.Advance(0.5);
    ASSERT_TRUE(game.Tap("PopupProfile/Panel/OnClickClose"));
    game.Advance(0.5);

    game.Session()->SetChoiceItemCount(1);  // the first battle is then always won
    game.Session()->InitBattleInfo(1, "Rival");
    game.View()->ShowBattle();
    game.Advance(1.2);
    ASSERT_TRUE(game.Tap("PopupHintBattle/Panel/OnClickClose"));
    game.Advance(0.6);
    ASSERT_TRUE(game.Tap("OnClickBtnPK"));
    ASSERT_TRUE(game.Tap("OnClickBtnEnterPK"));
    game.Advance(7.5);
    auto* result = game.Find<WinLoseController>();
    for (int frame = 0; frame < 60 * 20 && !result->Object().ActiveSelf(); ++frame) game.Frames(1);
    game.Advance(0.7);
    ASSERT_TRUE(game.Tap("OnClickNothank"));
    game.Advance(2.0);

    PopupLeaderboard* board = game.Find<PopupLeaderboard>();
    ASSERT_TRUE(board->Object().ActiveSelf());
    ASSERT_TRUE(board->IsShowLbInWinBattle());
    const auto& avatar = DataCenter::Instance()->_listAvatar.at(4);
    // The first pass checks the row, then runs the climb to its end; the second checks it again
    // with nothing left to wait for. The row is fetched anew each time.
    for (const char* when : {"before the climb", "after it"}) {
        ItemLeaderboard* player = board->PlayerItem();
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->txtName->GetText(), "Mimi") << when;
        EXPECT_EQ(player->imgAvatar->sprite.get(), avatar.get()) << when;
        for (int frame = 0; frame < 60 * 10 && board->IsRunFxUpRank(); ++frame) game.Frames(1);
    }
}

// A name of 30,000 characters in the preference store, as only damage or a hand edit leaves
// it: the leaderboard and the profile show it cut to the name field's 20 characters.
TEST(LeaderboardClimb, AHugeStoredNameIsShownCutToTheNameFieldsLimit) {
    progression_tests::ProgressionWorld game;
    game.StartAtHome();
    std::string name;
    while (name.size() < 30000) name += "Mimi\xE2\x99\xA5";
    UserData::Instance()->SetUserName(name);
    // Each repeat is five characters but seven bytes, as its last character takes three in UTF-8.
    // Twenty characters are four repeats, or 28 bytes; a cut at 20 bytes would split a character.
    const std::string cut = "Mimi\xE2\x99\xA5Mimi\xE2\x99\xA5Mimi\xE2\x99\xA5Mimi\xE2\x99\xA5";
    ASSERT_TRUE(game.Tap("OnClickLeaderboard"));
    game.Advance(0.5);
    PopupLeaderboard* board = game.Find<PopupLeaderboard>();
    ASSERT_TRUE(board->Object().ActiveSelf());
    ASSERT_NE(board->PlayerItem(), nullptr);
    EXPECT_EQ(board->PlayerItem()->txtName->GetText(), cut);
    ASSERT_TRUE(game.Tap("OnClickClose"));
    game.Advance(0.5);
    ASSERT_TRUE(game.Tap("OnClickBtnProfile"));
    game.Advance(0.5);
    auto* field = game.Find<engine::InputField>();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->GetText(), cut);
}

// The list starts with the milestone above the rank and adds three lower ones. A rank that is
// itself a milestone starts one higher, as 7 gives 8, but 1000 starts with itself. From 120 the
// list is 150, 100, 90, 80: the step changes from 50 to 10 at 100.
TEST(ProgressGift, MilestonesStepByFiftyTenAndOne) {
    struct Case {
        int rank;
        std::vector<int> values;
    };
    const Case cases[] = {
        {1000, {1000, 950, 900, 850}}, {999, {1000, 950, 900, 850}}, {930, {950, 900, 850, 800}},
        {120, {150, 100, 90, 80}},     {45, {50, 40, 30, 20}},       {7, {8, 7, 6, 5}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ProgressGift::Milestones(c.rank, 3), c.values) << c.rank;
    }
    // Step is the distance from a milestone down to the next, so the boundary value already takes
    // the smaller step: 100 goes to 90, and 10 to 9.
    for (auto [x, step] : {std::pair{101, 50}, {100, 10}, {11, 10}, {10, 1}, {1, 1}}) {
        EXPECT_EQ(ProgressGift::Step(x), step) << x;
    }
}

// Each run pays at most one milestone and leaves others already passed for later runs. Rank 880 is
// past 950 and 900, so two runs pay and the third finds 850 still ahead.
TEST(ProgressGift, TwoMilestonesPassedInOneJumpPayOneGiftNowAndOneOnTheNextRun) {
    BattleWorld game;
    ProgressGift* bar = game.Leaderboard()->progressGift.Get();
    UserData::Instance()->SetIndexCurLeaderboard(1000);
    // Init lays the milestones out from the rank stored at that moment, so the new rank may be set
    // only afterwards.
    bar->Init();
    ASSERT_EQ(bar->MilestoneScores(), (std::vector<int>{1000, 950, 900, 850, 800}));
    game.run.world->Logs().Clear();
    UserData::Instance()->SetIndexCurLeaderboard(880);
    bar->RunProgress(0.5f);
    game.Advance(0.4);
    EXPECT_EQ(bar->PaidCount(), 0) << "paid when the fill has run";
    game.Advance(0.2);
    EXPECT_EQ(bar->PaidCount(), 1);
    EXPECT_EQ(bar->IndexMilestoneScore(), 2);
    EXPECT_TRUE(bar->listTick[0]->ActiveSelf());
    EXPECT_EQ(bar->listGift[0]->sprite, bar->sprGiftOpen);
    // The bar spans ranks 1000 to 800, and rank 880 has covered 120 of those 200 places.
    EXPECT_NEAR(bar->imgProgress->fillAmount, 120.0f / 200.0f, 1e-3);
    EXPECT_EQ(game.run.world->Logs().Count("Popups\\PopupClaimGift"), 1u)
        << "the claim gift was asked for";
    bar->RunProgress(0.5f);
    game.Advance(0.6);
    EXPECT_EQ(bar->PaidCount(), 2);
    bar->RunProgress(0.5f);
    game.Advance(0.6);
    EXPECT_EQ(bar->PaidCount(), 2) << "880 has not reached 850";
}

// At rank 900 the bar starts from 950, so 900 is already reached when it is built. Gifts are paid
// by RunProgress, not by Init, so building the bar there again does not pay for the same
// milestone.
TEST(ProgressGift, BuildingTheBarOnAMilestonePaysNothing) {
    BattleWorld game;
    ProgressGift* bar = game.Leaderboard()->progressGift.Get();
    UserData::Instance()->SetIndexCurLeaderboard(900);
    bar->Init();
    game.Advance(1);
    EXPECT_EQ(bar->PaidCount(), 0);
    EXPECT_EQ(bar->MilestoneScores().front(), 950);
}

}  // namespace
