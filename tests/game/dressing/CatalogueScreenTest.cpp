/*
 * Puts the catalogue screen together headless on the built content and checks that its tab icons,
 * item cells and scenery resolve to sprites. The fixture's constructor installs the engine
 * systems, loads the user data, builds background, doll, tab bar and item grid on one canvas and
 * then makes its FakeSession current; the order matters, because later parts are handed the
 * earlier ones. The test opens tabs, walks the cells on show and hands pictures to Keep, which
 * writes them only when a directory is asked for.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/SdlRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiRenderSystem.h"
#include "game/data/GameContext.h"
#include "game/dressing/DollFactory.h"
#include "game/services/ServiceContext.h"
#include "tests/game/dressing/CatalogueFixture.h"
#include "tests/support/FakePlatform.h"

namespace {

using catalogue_test::FakeSession;
using catalogue_test::Mode;
using catalogue_test::T;

// The catalogue on the build's content, drawn headless at 540 x 960: a dressed girl in front of
// her background layers, the tab bar and the item grid of the open tab.
struct CatalogueScreen {
    // Created before the body runs, because the resources and the UI system added there both take
    // a reference to it.
    CatalogueScreen() : renderer(engine::SdlRenderer::CreateHeadless(540, 960)) {
        world = std::make_unique<testing_support::TestWorld>();
        engine::Engine& e = world->Engine();
        engine::AppInfo info;
        info.dataDir = world->DataDir();
        info.contentDir = SWEET_CONTENT_DIR;
        platform = testing_support::FakePlatform::Install(e, info);
        e.AddSystem(std::make_unique<engine::Resources>(SWEET_CONTENT_DIR, *renderer));
        QuillmereSDK::ServiceContext::Install(e, world->DataDir());
        engine::AudioSystem::Install(e, std::make_shared<engine::RecordingAudioDevice>());
        ui = &e.AddSystem(std::make_unique<engine::UiRenderSystem>(*renderer));
        testing_support::Events(*world);
        DataCenter::Instance();
        world->Frames(1);
        UserData::Instance()->LoadDataCatalouge();
        UserData::Instance()->CheckData();

        canvas = testing_support::MakeCanvas("Canvas", 0, 540, 960);
        background = BackgroundLayout::Build(canvas->GetGameObject());
        const auto skeleton = DollFactory::Skeleton(DollType::GIRL);
        // Kept as a flag because googletest's fatal assertions cannot be used in a constructor;
        // the test asserts it before anything else.
        loaded = skeleton != nullptr;
        doll =
            DollFactory::Make(canvas->GetGameObject(), DollType::GIRL, "DollGirl", skeleton, 0.62f);
        doll->Transform().anchoredPosition = {0, -260};
        doll->Transform().sizeDelta = {600, 1200};
        // Attached before the doll is dressed, so that the scenery link set below reaches the
        // layers; the test ends by looking for it there.
        background->Attach(*doll);
        doll->ResetSkin();
        doll->SetDollData({"Scenery/GirlScenery03", "Outfit/GirlOutfit02"});
        tabBar = CatalogueBarLayout::Build(canvas->GetGameObject(), {0, -300}, {1080, 170});
        itemList = ItemListLayout::Build(canvas->GetGameObject(), {0, -650}, {1080, 560});
        session.doll = doll;
        session.itemList = itemList;
        // The session has its doll and item list before it becomes current, so the tab bar's
        // set-up below does not meet it half filled.
        CatalogueSession::SetCurrent(&session);
        tabBar->InitListCatalouge(UserData::Instance()->listCatalouge.listTabShowDollGirl,
                                  Mode::DRESS_UP);
        world->Frames(2);
    }
    // Clears the current session first, since it points into this object. The world then goes
    // while the platform and the session still exist; left to the members' reverse order, both
    // would be destroyed before it.
    ~CatalogueScreen() {
        CatalogueSession::SetCurrent(nullptr);
        world.reset();
    }

    // Opens the bar's tab of that category, as a tap on it would.
    void OpenTab(T type) {
        for (const auto& ref : tabBar->ListCatalouge()) {
            if (ref->GetCatalougeItemType() == type) {
                // Leaves the session with no open tab, so the handler starts the same way even if
                // this tab was already open.
                session.currentTab = nullptr;
                ref->HandleChangeCatalouge();
            }
        }
        world->Frames(2);
    }
    void Keep(const std::string& name) {
        const char* dir = std::getenv("SWEET_SCREENSHOT_DIR");
        // An unset or empty variable means no picture, so an ordinary run writes no files.
        if (!dir || !*dir) {
            return;
        }
        std::filesystem::create_directories(dir);
        ui->SaveScreenshot(std::filesystem::path(dir) / name);
    }

    std::unique_ptr<engine::SdlRenderer> renderer;  // outlives the world's textures
    std::unique_ptr<testing_support::TestWorld> world;
    testing_support::FakePlatform platform;
    engine::UiRenderSystem* ui = nullptr;
    engine::Canvas* canvas = nullptr;
    BackgroundController* background = nullptr;
    DollController* doll = nullptr;
    CatalogueListController* tabBar = nullptr;
    ItemListController* itemList = nullptr;
    FakeSession session;
    bool loaded = false;
};

// Every picture the catalogue's parts ask for is in the built content, so nothing is drawn as a
// placeholder rectangle.
TEST(CatalogueScreen, TheBuiltContentHasEveryPictureOfTheCatalogue) {
    CatalogueScreen screen;
    ASSERT_TRUE(screen.loaded);
    ASSERT_EQ(screen.tabBar->ShownCount(), Configs::ITEM_TYPE_COUNT);
    for (const auto& ref : screen.tabBar->ListCatalouge()) {
        const engine::Image* icon = ref->imgCatalouge.Get();
        ASSERT_TRUE(icon->sprite) << ref->Name();
        // The expected path is built from the category's own number, so an icon that exists but
        // belongs to another tab fails too.
        EXPECT_EQ(icon->sprite->path, "Ui/TabIcon/TabIcon" + catalogue_test::Code2(static_cast<int>(
                                                                 ref->GetCatalougeItemType())));
        EXPECT_TRUE(ref->Object().Find("UiItem/Border")->GetComponent<engine::Image>()->sprite);
    }
    for (T type : {T::OUTFIT, T::NECKLACE, T::SCENERY}) {
        screen.OpenTab(type);
        // An empty grid would let the loop below pass without checking a single cell.
        ASSERT_GT(screen.itemList->ShownCount(), 0) << EnumName(type);
        for (int i = 0; i < screen.itemList->ShownCount(); ++i) {
            ItemBtn* button = screen.itemList->ButtonAt(i);
            ASSERT_TRUE(button->Img()->sprite) << button->Name();
            for (const char* part : {"Mask/Frame", "Mask/BorderChosen", "Mask/Lock/LockDaily",
                                     "Mask/ItemNew", "Mask/MarkHintBattle"}) {
                EXPECT_TRUE(button->Object().Find(part)->GetComponent<engine::Image>()->sprite)
                    << button->Name() << " " << part;
            }
        }
    }
    screen.OpenTab(T::OUTFIT);
    screen.Keep("CatalogueOutfits.png");
    screen.itemList->Scroll()->SetVerticalNormalizedPosition(0.75f);
    screen.world->Frames(2);
    screen.Keep("CatalogueOutfitsScrolled.png");
    screen.OpenTab(T::NECKLACE);
    screen.Keep("CatalogueNecklaces.png");
    // Still the scenery set in the constructor: opening tabs has to leave the doll's links alone.
    EXPECT_EQ(screen.background->sceneryImage->sprite->path, "Background/Scenery/Scenery03");
}

}  // namespace
