/*
 * Supplies one small skeleton document for several tests, a loader for it and a helper that tells
 * which picture a slot currently shows. The document passes through SkeletonData::LoadFromJson,
 * and a Skeleton made from that data can then be handed to Shown(), which follows slot, attachment
 * and region index to a region name. Tests compare against the document's exact numbers and names,
 * so editing it affects them as well.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"

namespace skeleton_test {

// A tiny doll: a bone chain root → hips → arm (turned a quarter clockwise, stretched 2× along
// itself) → hand, four slots, a few item skins and animations that exercise every key kind.
inline constexpr std::string_view kFixtureJson = R"json({
  "name": "Fixture",
  "bounds": { "x": -100, "y": -300, "width": 200, "height": 300 },
  "bones": [
    { "name": "root" },
    { "name": "hips", "parent": "root", "y": -100 },
    { "name": "arm", "parent": "hips", "x": 20, "rotation": 90, "scaleX": 2 },
    { "name": "hand", "parent": "arm", "x": 30 }
  ],
  "slots": [
    { "name": "Body", "bone": "hips", "attachment": "Body" },
    { "name": "Hat", "bone": "hips", "attachment": "Hat" },
    { "name": "Arm", "bone": "arm", "attachment": "Arm", "color": "ff000080" },
    { "name": "Blush", "bone": "hips", "attachment": null }
  ],
  "skins": {
    "default": {
      "Body": { "Body": { "region": "BodyDefault", "x": 0, "y": -40, "width": 40, "height": 80 } },
      "Arm": { "Arm": { "region": "Arm01", "x": 15, "y": 0, "width": 30, "height": 10 } }
    },
    "Skin/Body/SkinBody01": {
      "Body": { "Body": { "region": "Body01", "x": 0, "y": -40, "width": 40, "height": 80,
                          "color": "80ffffff" } }
    },
    "Outfit/GirlOutfit01": {
      "Body": { "Body": { "region": "Outfit01", "x": 0, "y": -40, "width": 40, "height": 80 } },
      "Hat": { "Hat": { "region": "OutfitHat", "x": 0, "y": -90, "width": 20, "height": 20 } }
    },
    "Headdress/GirlHeaddress01": {
      "Hat": { "Hat": { "region": "Hat01", "x": 0, "y": -95, "width": 30, "height": 20 } }
    },
    "Cheeks/GirlCheeks01": {
      "Blush": { "Blush": { "region": "Blush01", "x": 0, "y": -70, "width": 10, "height": 10 } }
    }
  },
  "animations": {
    "Wave": {
      "duration": 2,
      "bones": {
        "arm": { "rotate": [ { "time": 0, "angle": 0 }, { "time": 1, "angle": 30 },
                             { "time": 2, "angle": 0 } ] },
        "hips": { "translate": [ { "time": 0, "x": 0, "y": 0 }, { "time": 2, "x": 10, "y": -20 } ] },
        "hand": { "scale": [ { "time": 1, "x": 2, "y": 3 } ] }
      },
      "slots": {
        "Blush": { "attachment": [ { "time": 0, "name": "Blush" }, { "time": 1, "name": null } ] },
        "Arm": { "color": [ { "time": 0, "color": "ffffffff" }, { "time": 2, "color": "00000000" } ] }
      },
      "events": [ { "time": 0.5, "name": "EventHeart" }, { "time": 2, "name": "WaveEnd" } ]
    },
    "Loop": {
      "duration": 1,
      "bones": { "hips": { "rotate": [ { "time": 0, "angle": 0 }, { "time": 1, "angle": 10 } ] } },
      "events": [ { "time": 0, "name": "Tick0" }, { "time": 0.25, "name": "Quarter" },
                  { "time": 1, "name": "EndOfPass" } ]
    },
    "VSOpen2": {
      "duration": 0.5,
      "slots": { "Hat": { "attachment": [ { "time": 0, "name": null } ] } },
      "events": [ { "time": 0.5, "name": "Opened" } ]
    },
    "Default": { }
  },
  "atlas": {
    "pages": [ { "file": "Fixture_0.png", "width": 256, "height": 128 } ],
    "regions": {
      "BodyDefault": { "page": 0, "x": 0, "y": 0, "width": 16, "height": 32 },
      "Body01": { "page": 0, "x": 16, "y": 0, "width": 16, "height": 32 },
      "Outfit01": { "page": 0, "x": 32, "y": 0, "width": 16, "height": 32 },
      "OutfitHat": { "page": 0, "x": 48, "y": 0, "width": 16, "height": 16 },
      "Hat01": { "page": 0, "x": 64, "y": 0, "width": 16, "height": 16 },
      "Arm01": { "page": 0, "x": 80, "y": 0, "width": 8, "height": 24 },
      "Blush01": { "page": 0, "x": 88, "y": 0, "width": 8, "height": 8 }
    }
  }
})json";

// Parses the document anew on each call, so tests do not share one data object. The result can be
// null, and callers that go on to use it need their own ASSERT.
inline std::shared_ptr<const engine::SkeletonData> LoadFixture() {
    auto data = engine::SkeletonData::LoadFromJson(kFixtureJson, "fixture");
    // ASSERT_NE cannot be used here, because it returns without a value and this function has a
    // result. The failure is recorded and the null is passed on.
    EXPECT_NE(data, nullptr);
    return data;
}

// The region name the slot shows, or "" when it shows nothing.
inline std::string Shown(const engine::Skeleton& skeleton, std::string_view slotName) {
    const int index = skeleton.Data().FindSlotIndex(slotName);
    EXPECT_GE(index, 0) << slotName;
    // A misspelt slot name gives "?" so that it cannot be mistaken for an empty slot. Returning
    // here also keeps -1 from being cast to a huge unsigned index below.
    if (index < 0) {
        return "?";
    }
    // The skeleton's slots are in the same order as the data's, so the index found in the data is
    // valid for both.
    const engine::RegionAttachment* attachment =
        skeleton.Slots()[static_cast<size_t>(index)].Attachment();
    if (!attachment) {
        return "";
    }
    // Returns the region's name and not the attachment's, because several skins use the same
    // attachment name. The slot Body gives "BodyDefault" with the default skin's entry but
    // "Body01" with that of Skin/Body/SkinBody01, which shows the skin it came from.
    return skeleton.Data().Regions()[static_cast<size_t>(attachment->region)].name;
}

}  // namespace skeleton_test
