/*
 * Checks the numbers that a skeleton loaded from JSON gives after posing. Local bone values go
 * through UpdateWorldTransform into world transforms, and BuildDrawList then turns the visible
 * slots, with their skin and colours, into quads in the caller's vector. A changed pose therefore
 * needs an update before the quads or world points are read. Y grows downward, which decides the
 * signs of the expected values. Unknown slots and null data are checked through captured log text.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/skeleton/Skeleton.h"
#include "tests/engine/skeleton/SkeletonFixture.h"
#include "tests/support/TestLog.h"

namespace {

using engine::Skeleton;
using engine::SkeletonData;
using engine::SkeletonQuad;
using skeleton_test::LoadFixture;

// Absolute tolerance. Coordinates here reach about 200, where neighbouring floats lie about
// 0.000015 apart, so the rounding of a few sines and products still passes.
constexpr float kEps = 1e-4f;

// Maps a bone-local point into the world. Passing (0, 0) gives the bone's origin, while (1, 0) and
// (0, 1) also show the direction and length of its axes.
void ExpectPoint(const engine::Affine2D& world, float x, float y, float wantX, float wantY) {
    EXPECT_NEAR(world.MapX(x, y), wantX, kEps);
    EXPECT_NEAR(world.MapY(x, y), wantY, kEps);
}

void ExpectVertex(const SkeletonQuad::Vertex& v, float x, float y) {
    EXPECT_NEAR(v.x, x, kEps);
    EXPECT_NEAR(v.y, y, kEps);
}

struct RotationCase {
    float degrees;
    float x, y;  // where the bone's point (10, 0) lands
};

TEST(Skeleton, PositiveRotationTurnsClockwiseOnAYDownScreen) {
    const std::vector<RotationCase> cases = {
        {0, 10, 0},    {90, 0, 10},   {180, -10, 0},
        {-90, 0, -10}, {270, 0, -10}, {45, 7.0710678f, 7.0710678f},
    };
    for (const RotationCase& c : cases) {
        SCOPED_TRACE(c.degrees);
        // std::to_string writes -90 as -90.000000, which is still a valid JSON number.
        auto data = SkeletonData::LoadFromJson(
            R"({ "bones": [ { "name": "b", "x": 5, "y": 7, "rotation": )" +
                std::to_string(c.degrees) + " } ] }",
            "rotation");
        ASSERT_NE(data, nullptr);
        Skeleton skeleton(data);
        skeleton.UpdateWorldTransform();
        // The bone stands at (5, 7), so its own offset is added to the turned point: at 90 degrees
        // (10, 0) must land on (5 + 0, 7 + 10) = (5, 17).
        ExpectPoint(skeleton.Bones()[0].world, 10, 0, 5 + c.x, 7 + c.y);
    }
}

TEST(Skeleton, WorldTransformsChainParentsRotationAndScaleIntoChildren) {
    auto data = LoadFixture();
    ASSERT_NE(data, nullptr);
    Skeleton skeleton(data);
    skeleton.UpdateWorldTransform();
    // This is a view, not a copy: the writes below go through it to the skeleton's own bones, and
    // later reads see the updated transforms.
    const auto bones = skeleton.Bones();

    ExpectPoint(bones[1].world, 0, 0, 0, -100);  // hips
    // arm: at (20, 0) from the hips, turned a quarter clockwise, stretched 2× along its x axis,
    // so its x axis points down the screen at two units per unit.
    ExpectPoint(bones[2].world, 0, 0, 20, -100);
    ExpectPoint(bones[2].world, 1, 0, 20, -98);
    // Only the x axis is stretched, so the y axis keeps length one. After the quarter turn it
    // points left: 20 - 1 = 19.
    ExpectPoint(bones[2].world, 0, 1, 19, -100);
    // hand: 30 along the stretched arm = 60 units further down.
    ExpectPoint(bones[3].world, 0, 0, 20, -40);
    // The hand inherits the arm's stretch, so one unit along it is two on screen: -40 + 2 = -38.
    ExpectPoint(bones[3].world, 1, 0, 20, -38);

    // Changing a parent's local pose moves the children on the next update, not before.
    bones[1].y = -200;
    // Halving the hips' scale shrinks the offsets below it: the arm moves to x = 20 * 0.5 = 10,
    // and the hand hangs 60 * 0.5 = 30 below the arm, at -200 + 30 = -170.
    bones[1].scaleX = bones[1].scaleY = 0.5f;
    ExpectPoint(bones[3].world, 0, 0, 20, -40);
    skeleton.UpdateWorldTransform();
    ExpectPoint(bones[2].world, 0, 0, 10, -200);
    ExpectPoint(bones[3].world, 0, 0, 10, -170);

    skeleton.SetBonesToSetupPose();
    skeleton.UpdateWorldTransform();
    ExpectPoint(bones[3].world, 0, 0, 20, -40);
}

TEST(Skeleton, DrawListHoldsEachVisibleSlotInDrawOrderWithCornersUvsAndColour) {
    auto data = LoadFixture();
    ASSERT_NE(data, nullptr);
    Skeleton skeleton(data);
    skeleton.UpdateWorldTransform();
    std::vector<SkeletonQuad> quads;
    skeleton.BuildDrawList(quads);

    // Body and Arm from the default skin; the hat slot finds nothing, the blush slot is empty.
    ASSERT_EQ(quads.size(), 2u);
    // Corners run clockwise from the top left of the unturned rectangle. The source is 16 × 32
    // pixels on a 256 × 128 page, so the bottom-right corner has u = 0.0625 and v = 0.25.
    const SkeletonQuad& body = quads[0];
    EXPECT_EQ(body.slot, 0);
    ExpectVertex(body.vertices[0], -20, -180);
    ExpectVertex(body.vertices[1], 20, -180);
    ExpectVertex(body.vertices[2], 20, -100);
    ExpectVertex(body.vertices[3], -20, -100);
    EXPECT_TRUE(body.axisAligned);
    EXPECT_EQ(body.page, 0);
    EXPECT_EQ(body.srcX, 0);
    EXPECT_EQ(body.srcY, 0);
    EXPECT_EQ(body.srcWidth, 16);
    EXPECT_EQ(body.srcHeight, 32);
    EXPECT_FLOAT_EQ(body.vertices[0].u, 0.0f);
    EXPECT_FLOAT_EQ(body.vertices[2].u, 16.0f / 256.0f);
    EXPECT_FLOAT_EQ(body.vertices[2].v, 32.0f / 128.0f);
    EXPECT_EQ(body.color, engine::SkeletonColor{});

    // The arm's bone is turned, so its rectangle (centred 15 along the bone, 30 × 10) stands
    // upright on screen and is not a plain copy.
    const SkeletonQuad& arm = quads[1];
    // The slot field is the slot's own index, not the position in the list: the second quad comes
    // from slot 2.
    EXPECT_EQ(arm.slot, 2);
    // In bone space the rectangle spans x 0 to 30 and y -5 to 5. Its top-left corner (0, -5) lands
    // at (20 + 5, -100), and its top-right corner (30, -5) at (25, -100 + 30 * 2) = (25, -40).
    ExpectVertex(arm.vertices[0], 25, -100);
    ExpectVertex(arm.vertices[1], 25, -40);
    ExpectVertex(arm.vertices[2], 15, -40);
    ExpectVertex(arm.vertices[3], 15, -100);
    EXPECT_FALSE(arm.axisAligned);
    EXPECT_EQ(arm.srcX, 80);
    EXPECT_FLOAT_EQ(arm.vertices[1].u, 88.0f / 256.0f);
    EXPECT_FLOAT_EQ(arm.vertices[1].v, 0.0f);
    EXPECT_NEAR(arm.color.a, 128.0f / 255.0f, 1e-6);
    EXPECT_FLOAT_EQ(arm.color.g, 0.0f);
}

TEST(Skeleton, DrawColourMultipliesTintSlotAndAttachment) {
    auto data = LoadFixture();
    ASSERT_NE(data, nullptr);
    Skeleton skeleton(data);
    ASSERT_TRUE(skeleton.SetSkin("Skin/Body/SkinBody01"));  // its body is tinted 80ffffff
    skeleton.SetColor({1.0f, 0.5f, 1.0f, 0.5f});
    skeleton.FindSlot("Body")->color = {0.5f, 1.0f, 0.25f, 1.0f};
    skeleton.UpdateWorldTransform();
    std::vector<SkeletonQuad> quads;
    skeleton.BuildDrawList(quads);
    ASSERT_FALSE(quads.empty());
    // Each channel is skeleton times slot times attachment. Red is 1 * 0.5 * 128/255, about 0.251;
    // alpha is 0.5 * 1 * 1. The tint's first two hex digits are red.
    EXPECT_NEAR(quads[0].color.r, 0.5f * 128.0f / 255.0f, 1e-6);
    EXPECT_FLOAT_EQ(quads[0].color.g, 0.5f);
    EXPECT_FLOAT_EQ(quads[0].color.b, 0.25f);
    EXPECT_FLOAT_EQ(quads[0].color.a, 0.5f);

    // A fully transparent slot is not drawn at all.
    skeleton.FindSlot("Body")->color.a = 0.0f;
    skeleton.BuildDrawList(quads);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].slot, 2);
}

TEST(Skeleton, OnlyUprightUnmirroredQuadsCountAsAxisAligned) {
    auto data = LoadFixture();
    ASSERT_NE(data, nullptr);
    struct Case {
        float rotation, scaleX, scaleY;
        bool axisAligned;
    };
    // A full turn counts as upright, even though its sine need not come out as exactly zero in
    // floats, while half a degree does not. A half or quarter turn keeps the edges parallel to the
    // screen but puts the corners in other places, so it fails as well.
    const std::vector<Case> cases = {
        {0, 1, 1, true},   {0, 2.5f, 0.5f, true}, {360, 1, 1, true},  {0.5f, 1, 1, false},
        {0, -1, 1, false}, {0, 1, -1, false},     {180, 1, 1, false}, {90, 1, 1, false},
    };
    Skeleton skeleton(data);
    std::vector<SkeletonQuad> quads;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rotation << " " << c.scaleX << " " << c.scaleY);
        engine::Bone& hips = *skeleton.FindBone("hips");
        // All three values are set in each round, so nothing carries over from the row before.
        hips.rotation = c.rotation;
        hips.scaleX = c.scaleX;
        hips.scaleY = c.scaleY;
        skeleton.UpdateWorldTransform();
        skeleton.BuildDrawList(quads);
        ASSERT_FALSE(quads.empty());
        EXPECT_EQ(quads[0].axisAligned, c.axisAligned);
        if (c.axisAligned) {
            // vertices[0] and [2] are then the top-left and bottom-right of the rectangle.
            EXPECT_LT(quads[0].vertices[0].x, quads[0].vertices[2].x);
            EXPECT_LT(quads[0].vertices[0].y, quads[0].vertices[2].y);
        }
    }
}

TEST(Skeleton, DrawListReusesTheCallersStorage) {
    auto data = LoadFixture();
    ASSERT_NE(data, nullptr);
    Skeleton skeleton(data);
    skeleton.UpdateWorldTransform();
    std::vector<SkeletonQuad> quads(1);  // stale content is replaced
    // Reserving comes before the address is taken because it may move the storage. Two quads fit
    // into the room for eight, so a changed address would mean that the list was rebuilt
    // elsewhere.
    quads.reserve(8);
    const SkeletonQuad* storage = quads.data();
    for (int frame = 0; frame < 3; ++frame) {
        skeleton.BuildDrawList(quads);
        EXPECT_EQ(quads.data(), storage);
        EXPECT_EQ(quads.size(), 2u);
    }
}

TEST(Skeleton, AttachmentsCanBeSetByNameAndUnknownSlotsAreLogged) {
    auto data = LoadFixture();
    ASSERT_NE(data, nullptr);
    Skeleton skeleton(data);
    ASSERT_TRUE(skeleton.SetSkin("Cheeks/GirlCheeks01"));
    EXPECT_TRUE(skeleton.SetAttachment("Blush", "Blush"));
    EXPECT_EQ(skeleton_test::Shown(skeleton, "Blush"), "Blush01");
    EXPECT_TRUE(skeleton.SetAttachment("Blush", ""));
    EXPECT_EQ(skeleton_test::Shown(skeleton, "Blush"), "");
    // The result tells only whether the slot exists. An attachment that no skin has still returns
    // true and leaves the slot showing nothing.
    EXPECT_TRUE(skeleton.SetAttachment("Body", "NoSuchAttachment"));
    EXPECT_EQ(skeleton_test::Shown(skeleton, "Body"), "");

    testing_support::ScopedLogCapture capture;
    EXPECT_FALSE(skeleton.SetAttachment("Tail", "Blush"));
    EXPECT_TRUE(capture.Sink().Contains("no slot 'Tail'"));
    // Out-of-range ids are ignored rather than used.
    skeleton.SetAttachment(99, 0);
    // Here the slot is valid and the name id is out of range; the calls around it have a bad slot
    // index.
    skeleton.SetAttachment(0, 9999);
    skeleton.SetAttachment(-1, 0);
}

TEST(Skeleton, MissingDataIsLoggedAndGivesAnEmptySkeleton) {
    testing_support::ScopedLogCapture capture;
    // The capture above must already be in place, as the constructor itself logs.
    Skeleton skeleton(nullptr);
    EXPECT_TRUE(capture.Sink().Contains("without skeleton data"));
    skeleton.SetSlotsToSetupPose();
    skeleton.UpdateWorldTransform();
    // Starts with three stale quads, so an empty result proves that the list was cleared and not
    // merely left alone.
    std::vector<SkeletonQuad> quads(3);
    skeleton.BuildDrawList(quads);
    EXPECT_TRUE(quads.empty());
    EXPECT_TRUE(skeleton.Bones().empty());
}

}  // namespace
