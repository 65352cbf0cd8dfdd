/*
 * Builds a small world with a girl and a boy under one root, the controller that joins them, and a
 * session that stands in for the dress-up screen. CoupleWorld writes the content first, starts the
 * world, makes the dolls and then the couple, and finally makes its FakeSession current. The
 * session passes swaps on to the couple and records catalogue requests; tests read those records,
 * the analytics event names and the sound counts.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "game/data/Slave.h"
#include "game/dressing/CoupleDollController.h"
#include "game/dressing/DollFactory.h"
#include "game/dressing/DressUpSession.h"
#include "game/services/CloudServiceManager.h"
#include "tests/game/dressing/DollFixture.h"

namespace couple_test {

using T = Configs::ITEM_TYPE;

// The dress-up session as the couple controls see it, recording what they ask of it.
class FakeSession : public DressUpSession {
  public:
    Configs::GAME_MODE mode = Configs::GAME_MODE::DRESS_UP;
    // Null until CoupleWorld fills it in; until then GetDoll gives null and SwapDoll does nothing.
    CoupleDollController* couple = nullptr;
    // Empty while no tab is open.
    std::optional<T> openTab;
    int initListCatalouge = 0;
    // The positions in the order they were marked; nothing here clears them, so a test that checks
    // several redos does so itself.
    std::vector<int> selectedPreviews;

    Configs::GAME_MODE GameMode() const override { return mode; }
    DollController* GetDoll() override { return couple ? couple->GetDoll() : nullptr; }
    void SwapDoll() override {
        if (couple) {
            couple->SwapDoll();
        }
    }
    void InitListCatalouge() override { ++initListCatalouge; }
    void UpdateSelectItemPreview(int index) override { selectedPreviews.push_back(index); }
    std::optional<T> CurrentCatalogueType() const override { return openTab; }
};

// Previews 00-05 and 22 of every category of both dolls, and item sets that dress outfit 03
// (girl) and outfit 02 (boy).
inline void WriteContent(testing_support::ContentFixture& content) {
    for (DollType doll : {DollType::GIRL, DollType::BOY}) {
        for (int t = 0; t < Configs::ITEM_TYPE_COUNT; ++t) {
            // Code 4 is left out, so a position in this list is not the same as a code: 5 is the
            // fifth entry.
            content.AddPreviews(doll, static_cast<T>(t), {0, 1, 2, 3, 5, 22});
        }
    }
    std::string girl = "[", boy = "[";
    for (int id = 0; id < 35; ++id) {
        if (id) {
            girl += ",";
        }
        // Each entry is category-code: 0-1 is skin 01, 10-3 outfit 03 and 3-2 front hair 02. Each
        // set has the same items, so a random pick has a predictable result.
        girl += "{\"Id\":" + std::to_string(id) + ",\"StrArrItem\":\"0-1,10-3,3-2\"}";
    }
    for (int id = 0; id < 21; ++id) {
        if (id) {
            boy += ",";
        }
        boy += "{\"Id\":" + std::to_string(id) + ",\"StrArrItem\":\"0-1,10-2\"}";
    }
    content.WriteText("Json/ItemSetConfigGirl.json", girl + "]");
    content.WriteText("Json/ItemSetConfigBoy.json", boy + "]");
}

// A couple on the fixture skeleton: the girl at x -300 and the boy at x 300 under "Couple",
// with a recording audio device and the analytics service ready.
struct CoupleWorld {
    CoupleWorld() {
        dolls.game.Content().CopyTables();
        // Has to come before Start, so that the previews and item sets are in place when the world
        // comes up.
        WriteContent(dolls.game.Content());
        dolls.Start();
        audio = std::make_shared<engine::RecordingAudioDevice>();
        engine::AudioSystem::Install(dolls.game.Engine(), audio);
        QuillmereSDK::CloudServiceManager::OnAnalyticsReady();
        root = engine::GameObject::Create("Couple");
        girl = MakeDoll(DollType::GIRL, "DollGirl", -300);
        boy = MakeDoll(DollType::BOY, "DollBoy", 300);
        // Added once both dolls stand at their places, the ones it returns them to after cosplay
        // has centred them.
        couple = root->AddComponent<CoupleDollController>(girl, boy);
        session.couple = couple;
        DressUpSession::SetCurrent(&session);
    }
    // The current session points to a member of this object, so it is cleared before the members
    // are destroyed.
    ~CoupleWorld() { DressUpSession::SetCurrent(nullptr); }

    DollController* MakeDoll(DollType type, const std::string& name, float x) {
        DollController* doll = DollFactory::Make(root, type, name, dolls.data);
        doll->Transform().anchoredPosition = {x, -100};
        return doll;
    }
    std::vector<std::string> Events() { return dolls.game.Events().Names(); }
    size_t Plays(const std::string& clip) const { return audio->PlayCount(clip); }
    void Frames(int n) { dolls.game.World().Frames(n); }

    doll_test::DollWorld dolls;
    std::shared_ptr<engine::RecordingAudioDevice> audio;
    engine::GameObject* root = nullptr;
    DollController* girl = nullptr;
    DollController* boy = nullptr;
    CoupleDollController* couple = nullptr;
    FakeSession session;
};

// A link of the doll's naming scheme: Folder/<Girl|Boy>FolderNN.
inline std::string Link(T type, DollType doll, int code) {
    // For example, outfit 5 of the girl gives Outfit/GirlOutfit05.
    return Slave::GetSkinLink(type, Slave::GetSkinName(type, doll) + doll_test::Two(code), doll);
}

}  // namespace couple_test
