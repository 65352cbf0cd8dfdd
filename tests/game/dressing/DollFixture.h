#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "game/data/DataCenter.h"
#include "game/data/UserData.h"
#include "game/dressing/DollController.h"
#include "game/dressing/DollFactory.h"
#include "game/shell/audio/SFXManager.h"
#include "game/shell/popups/UIManager.h"
#include "tests/support/GameWorld.h"

namespace doll_test {

using T = Configs::ITEM_TYPE;

inline std::string Two(int code) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", code);
    return text;
}

// The skin names of a small doll skeleton, for both dolls. Item codes 01, 02, 03, 05, 22 and 50
// exist in every category; 00 (the "none" skin) in every optional one except MASK and WINGS;
// 26 of the nose. Code 12 exists nowhere, so it exercises the fallbacks. Body and head exist
// for tones 01-03; hands for hand items 00 and 05 in tones 00-02.
inline std::vector<std::string> FixtureSkinNames() {
    std::vector<std::string> names;
    const std::vector<int> codes = {1, 2, 3, 5, 22, 50};
    for (int tone : {1, 2, 3}) {
        names.push_back("Skin/Body/SkinBody" + Two(tone));
        names.push_back("Skin/Head/SkinHead" + Two(tone));
    }
    for (const char* p : {"Girl", "Boy"}) {
        const std::string doll = p;
        for (int hand : {0, 5}) {
            for (int tone : {0, 1, 2}) {
                names.push_back("Skin/LeftHand/" + Two(hand) + "/" + doll + "LeftHandSkin" +
                                Two(tone));
                names.push_back("Skin/RightHand/" + Two(hand) + "/" + doll + "RightHandSkin" +
                                Two(tone));
            }
        }
        auto add = [&](const std::string& folder, bool optional, bool hasNone) {
            std::vector<int> all = codes;
            if (optional && hasNone) {
                all.push_back(0);
            }
            for (int code : all) {
                names.push_back(folder + "/" + doll + folder + Two(code));
            }
        };
        for (const char* folder : {"FrontHair", "BackHair", "Mouth", "Outfit"}) {
            add(folder, false, false);
        }
        add("Nose", false, false);
        names.push_back("Nose/" + doll + "Nose26");
        for (const char* folder :
             {"LeftEye", "RightEye", "LeftIris", "RightIris", "LeftEyebrow", "RightEyebrow"}) {
            add(folder, false, false);
        }
        for (const char* folder : {"Cheeks", "Necklace", "Choker", "Blindfold", "Glasses",
                                   "Headdress", "LeftEarring", "RightEarring"}) {
            add(folder, true, true);
        }
        add("Mask", true, false);
        add("Wings", true, false);
    }
    return names;
}

// Every skin puts two attachments in the slot "Probe": one under its own name (so the combined
// skin shows which skins went in) and one under the shared name "Probe" whose region is named
// after the skin (so the slot shows the skin added last).
inline std::shared_ptr<const engine::SkeletonData> FixtureSkeleton() {
    using Json = nlohmann::json;
    const std::vector<std::string> names = FixtureSkinNames();
    Json skins = {{"default", Json::object()}};
    Json regions = Json::object();
    int index = 0;
    for (const std::string& name : names) {
        regions[name] = {
            {"page", 0}, {"x", index % 64}, {"y", index / 64}, {"width", 1}, {"height", 1}};
        ++index;
        skins[name] = {{"Probe", {{"Probe", {{"region", name}}}, {name, {{"region", name}}}}}};
    }
    const Json root = {
        {"name", "Fixture"},
        {"bones", Json::array({{{"name", "root"}}})},
        {"slots", Json::array({{{"name", "Probe"}, {"bone", "root"}, {"attachment", "Probe"}}})},
        {"skins", skins},
        {"animations",
         {{"Idle",
           {{"duration", 1}, {"events", Json::array({{{"time", 0.5}, {"name", "EventHeart"}}})}}}}},
        {"atlas",
         {{"pages", Json::array({{{"file", "Fixture_0.png"}, {"width", 64}, {"height", 64}}})},
          {"regions", regions}}}};
    auto data = engine::SkeletonData::LoadFromJson(root.dump(), "doll fixture");
    EXPECT_NE(data, nullptr);
    return data;
}

// The fixture skins the doll's combined skin holds, in name order.
inline std::set<std::string> Worn(const DollController& doll) {
    std::set<std::string> worn;
    const engine::SkeletonGraphic* anim = doll.GetAnim();
    if (!anim || !anim->GetSkeleton() || !anim->GetSkeleton()->GetSkin()) {
        return worn;
    }
    const engine::SkeletonData& data = anim->GetSkeleton()->Data();
    for (const auto& entry : anim->GetSkeleton()->GetSkin()->Entries()) {
        const std::string name(data.AttachmentName(entry.NameId()));
        if (name != "Probe") {
            worn.insert(name);
        }
    }
    return worn;
}

// The skin added last: the region the Probe slot shows; "" when none.
inline std::string AddedLast(const DollController& doll) {
    const engine::Skeleton* skeleton = doll.GetAnim()->GetSkeleton();
    const engine::RegionAttachment* shown = skeleton->Slots()[0].Attachment();
    return shown ? skeleton->Data().Regions()[static_cast<size_t>(shown->region)].name : "";
}

// A game world with the data layer and a doll on the fixture skeleton. Content (previews, item
// sets) is written before Start; Boot then runs the first frame, which loads the previews.
class DollWorld {
  public:
    DollWorld() { game.Content().CopyTables(); }

    void Start() {
        game.Start();
        // The dress-up screen's sounds and popups, built when a test reaches them.
        game.World().Provide<SFXManager>("SFXManager");
        game.World().Provide<UIManager>("UIManager");
        DataCenter::Instance();
        game.World().Frames(1);
        userData = UserData::Instance();
        content = DataCenter::Instance();
        data = FixtureSkeleton();
    }

    DollController* MakeDoll(DollType type, const std::string& name = "Doll") {
        return DollFactory::Make(nullptr, type, name, data);
    }

    testing_support::GameWorld game;
    UserData* userData = nullptr;
    DataCenter* content = nullptr;
    std::shared_ptr<const engine::SkeletonData> data;
};

}  // namespace doll_test
