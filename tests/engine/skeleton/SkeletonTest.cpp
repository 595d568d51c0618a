/*
 * Loads one small rig from JSON and an atlas held in memory, then compares its pose, animations
 * and pixels with numbers worked out by hand. The fixture registers the picture and both texts
 * before it loads them, and adds the skeleton to the scene so that frames drive it. Cases for the
 * loader damage one spot of the valid texts and expect a refusal with a single log line. The
 * expected boxes and positions all follow from the setup pose, so a change to the rig's numbers
 * touches many cases.
 */
#include "engine/skeleton/Skeleton.h"

#include "engine/skeleton/SkeletonLoader.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace testing;

namespace {

const std::string kAtlas = R"(
rig.png
size: 16,16
format: RGBA8888
filter: Linear,Linear
repeat: none
cloth
  rotate: false
  xy: 8, 0
  size: 8, 4
  orig: 8, 4
  offset: 0, 0
  index: -1
)";

// The root is twice as wide as tall, so the arm's axes come out as (0, 1) and (-2, 0) from (20, 20), and the
// hand's as (0, 1) and (-0.5, 0) from (14, 30). The sleeve covers [16, 20, 24, 30], the open palm [12, 32,
// 16, 36].
const std::string kJson = R"({
"skeleton": {"note": "ignored"},
"bones": [{"name": "root", "x": 10, "y": 20, "scaleX": 2},
          {"name": "arm", "parent": "root", "x": 5, "rotation": 90, "length": 10},
          {"name": "hand", "parent": "arm", "x": 10, "y": 3, "scaleY": 0.25}],
"slots": [{"name": "sleeve", "bone": "arm", "attachment": "cloth", "color": "ff8000ff"},
          {"name": "palm", "bone": "hand", "attachment": "open"}],
"skins": {"default": {
    "sleeve": {"cloth": {"type": "region", "x": 5, "width": 10, "height": 4}},
    "palm": {"open": {"name": "cloth", "x": 4, "rotation": 90, "scaleX": 2, "width": 4, "height": 4},
             "fist": {"name": "cloth", "width": 4, "height": 2}}}},
"animations": {
    "reach": {"bones": {
        "root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 1, "x": 2, "y": 3}]},
        "arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": -180}],
                "translate": [{"time": 0, "x": 0, "y": 0}, {"time": 2, "x": 4, "y": 8}]}}},
    "up": {"bones": {"root": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 1, "x": 0, "y": 60}]}}},
    "right": {"bones": {"root": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 1, "x": 60, "y": 0}]}}},
    "curves": {"bones": {"root": {"rotate": [
        {"time": 0, "angle": 0, "curve": [0.5, 0, 1, 1]}, {"time": 0.8, "angle": 100, "curve": "stepped"},
        {"time": 2, "angle": 0, "curve": "linear"}, {"time": 3, "angle": 360}]}}},
    "grab": {"slots": {
        "palm": {"attachment": [{"time": 0.5, "name": "fist"}, {"time": 1, "name": null}]},
        "sleeve": {"color": [{"time": 0, "color": "000000ff"}, {"time": 1, "color": "c8640037"}]}}},
    "still": {}}})";

// Compares the edge that is furthest off, since the edges come from float arithmetic and need not
// match exactly.
MATCHER_P(IsBox, box, "") {
    return std::max({std::abs(arg.left - box.left), std::abs(arg.bottom - box.bottom),
                     std::abs(arg.right - box.right), std::abs(arg.top - box.top)}) < 1e-3f;
}

// Changes the first occurrence only, so a case must pick text whose first match is the spot it
// means. Text that does not occur makes replace() throw, which keeps a case from passing on
// undamaged input.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
}

class SkeletonTest : public EngineTest {
protected:
    explicit SkeletonTest(bool withGl = false) : EngineTest(withGl) {
        // The region's left half is white and its right half red above green; the rest of the page is blue.
        std::vector<Color> pixels;
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                const Color inRegion = x < 12 ? kWhite : y < 2 ? Color{255, 0, 0} : Color{0, 255, 0};
                pixels.push_back(x >= 8 && y < 4 ? inRegion : Color{0, 0, 255});
            }
        }
        addPicture("rig.png", 16, 16, pixels);
        addResource("rig.json", kJson);
        addResource("rig.atlas", kAtlas);
        rig = scene->addChild(make<Skeleton>(loadSkeleton("rig.json", "rig.atlas").data));
    }

    // Under fresh names, since a file is reported only once.
    LoadedSkeleton load(const std::string& json, const std::string& atlas) {
        stem = std::to_string(++loads_);
        addResource(stem + ".json", json);
        addResource(stem + ".atlas", atlas);
        // Drops what earlier loads logged, so that a loop over cases can expect exactly one line
        // each time.
        events.clear();
        return loadSkeleton(stem + ".json", stem + ".atlas");
    }

    // Only for names the rig has: findBone() gives null for others, and this dereferences it.
    Bone& bone(std::string_view name) { return *rig->findBone(name); }
    // Takes away the root's setup position, which leaves just what an animation has added.
    Vec2 rootShift() { return bone("root").worldPosition() - Vec2{10, 20}; }

    Skeleton* rig;
    std::string stem;

private:
    int loads_ = 0;
};

class SkeletonDrawing : public SkeletonTest {
protected:
    SkeletonDrawing() : SkeletonTest(true) {}
};

TEST_F(SkeletonTest, SetupPoseIsReadyBeforeTheFirstFrame) {
    EXPECT_THAT(bone("hand").worldPosition(), IsNear(Vec2{14, 30}, 1e-4));
    EXPECT_THAT(bone("hand").worldScale(), IsNear(Vec2{1, 0.5f}, 1e-4));
    rig->setPosition({100, 200});
    rig->setScale({2, 1});
    // The sleeve and the open palm together cover [12, 20, 24, 36]. Doubling x and then moving by
    // (100, 200) gives 124 to 148 and 220 to 236.
    EXPECT_THAT(rig->boundingBox(), IsBox(Rect{124, 220, 148, 236}));
}

TEST_F(SkeletonTest, KeysAddToTheSetupPoseAndScalesMultiplyIt) {
    rig->setAnimation(0, "reach");
    // At 0.5 s the keys give a scale of (1.5, 2), a turn of -90 and, a quarter of the way to its
    // key at 2 s, a move of (1, 2). The scale multiplies the root's (2, 1); the others add to the
    // arm's 90 degrees and (5, 0).
    wait(0.5);
    // The root's scale is (3, 2); the arm lies flat at (6, 2), which puts the hand at (16, 5) on the root.
    EXPECT_THAT(bone("hand").worldPosition(), IsNear(Vec2{58, 30}, 1e-3));
    // The longest timeline decides: the arm's translation ends at 2, the other two at 1.
    EXPECT_EQ(rig->durationOf("reach"), 2);
}

TEST_F(SkeletonTest, LoadingScaleEnlargesPosePicturesAndMoves) {
    auto* large = scene->addChild(make<Skeleton>(loadSkeleton("rig.json", "rig.atlas", 2).data));
    large->setAnimation(0, "up");
    wait(1);
    // The setup box doubles to [24, 40, 48, 72], and the move of 60 becomes 120 upwards.
    EXPECT_THAT(large->boundingBox(), IsBox(Rect{24, 160, 48, 192}));
}

TEST_F(SkeletonTest, EachCurveShapesTheSpanThatStartsAtItsKey) {
    rig->setAnimation(0, "curves");
    // 0.55 of the span of 0.8 s is 0.6875, where the curve has reached half of the 100 degrees.
    wait(0.55);  // the Bézier curve's middle is (0.6875, 0.5)
    EXPECT_NEAR(bone("root").local.rotation, 50, 0.01);
    wait(1.4);
    // At 1.95 s the stepped span still holds its first key, although the next one at 2 s is near.
    EXPECT_EQ(bone("root").local.rotation, 100);
    wait(0.8);
    // Three quarters of the way from 0 to 360. Blending by the shortest way round would see no
    // turn at all.
    EXPECT_NEAR(bone("root").local.rotation, 270, 0.01);
}

TEST_F(SkeletonTest, SlotKeysSwapPicturesAndBlendColours) {
    rig->setAnimation(0, "grab");
    wait(0.4);
    EXPECT_THAT(rig->boundingBox(), IsBox(Rect{12, 20, 24, 36}));
    // At 0.4 s the colour is two fifths of the way from (0, 0, 0, 255) to (200, 100, 0, 55). The
    // palm has no key before 0.5 s and keeps its open picture.
    EXPECT_THAT(rig->findSlot("sleeve")->color, IsColor(Color{80, 40, 0, 175}, 0));
    wait(0.2);
    // The fist is 4 by 2 about (14, 30). Along the hand's axes that is 28 to 32 in y and 13.5 to
    // 14.5 in x.
    EXPECT_THAT(rig->boundingBox(), IsBox(Rect{13.5f, 20, 24, 32}));
    wait(0.4);
    // A key with a null name empties the slot, so only the sleeve's box is left.
    EXPECT_THAT(rig->boundingBox(), IsBox(Rect{16, 20, 24, 30}));
}

TEST_F(SkeletonTest, HigherTrackOverridesUntilItsAnimationEnds) {
    rig->setAnimation(1, "right");
    // The track number decides the rank, not the order of the calls. Track 0 keeps running
    // beneath, so at 1.25 s it shows a quarter of its second round, 15 up.
    rig->setAnimation(0, "up", Play::Looping);
    wait(0.5);
    EXPECT_EQ(rig->topAnimation(), "right");
    EXPECT_THAT(rootShift(), IsNear(Vec2{30, 0}, 1e-3));
    wait(0.75);
    EXPECT_EQ(rig->topAnimation(), "up");
    EXPECT_THAT(rootShift(), IsNear(Vec2{0, 15}, 1e-3));
}

TEST_F(SkeletonTest, QueuedAnimationWaitsForOnePlayOfALoopAndNoMore) {
    rig->queueAnimation(1, "up", Play::Looping);
    rig->queueAnimation(1, "right", Play::Looping);
    wait(0.9);
    EXPECT_EQ(rig->waitingOn(1), 1u);
    wait(1.6);
    // The first loop gives way after one play at 1 s. At 2.5 s the second is halfway through its
    // second round, since nothing waits behind it.
    EXPECT_THAT(rootShift(), IsNear(Vec2{30, 0}, 1e-3));

    // The running loop has already had its one play, so the new animation starts at once: 0.1 s
    // later it is 6 up.
    rig->queueAnimation(1, "up");
    wait(0.1);
    EXPECT_THAT(rootShift(), IsNear(Vec2{0, 6}, 1e-3));

    rig->queueAnimation(1, "reach");
    rig->setAnimation(1, "right");
    // An unknown name costs one log line and leaves the running animation alone. That one ends
    // after 1 s, and its last pose of (60, 0) stays.
    rig->setAnimation(1, "unknown");
    EXPECT_THAT(logLines(), ElementsAre(HasSubstr("unknown")));
    wait(3);
    EXPECT_EQ(rig->topAnimation(), "");
    EXPECT_EQ(rootShift(), (Vec2{60, 0}));
}

TEST_F(SkeletonTest, LongFrameKeepsTheLastKeysOfWhatItSkips) {
    for (const char* name : {"grab", "still", "up"}) rig->queueAnimation(0, name);
    // This animation has no keys and lasts 0 s, so its place in the loop cannot be found by
    // dividing by its length.
    rig->setAnimation(1, "still", Play::Looping);
    // One step passes all of the first animation and the empty one, and lands 0.25 s into the
    // third. The null picture keyed at 1 s must take effect although no frame fell on it.
    engine().advance(1.25);
    EXPECT_EQ(rig->findSlot("palm")->attachment(), nullptr);
    EXPECT_THAT(rootShift(), IsNear(Vec2{0, 15}, 1e-3));
}

TEST_F(SkeletonTest, WhatIsNotKeyedKeepsWhatWasWritten) {
    rig->setAnimation(0, "up", Play::Looping);
    bone("root").local.position = {500, 500};
    bone("hand").local.position = {20, 0};
    rig->findSlot("palm")->color = kBlack;
    EXPECT_THAT(bone("hand").worldPosition(), IsNear(Vec2{14, 30}, 1e-3)) << "not before the next update";
    wait(0.5);
    rig->clearTracks();
    wait(0.25);
    // The root's own value was overwritten by its keys and stays at (10, 50) once the tracks are
    // cleared. The hand has no keys, so its written (20, 0) counts: 50 + 20 = 70.
    EXPECT_THAT(bone("hand").worldPosition(), IsNear(Vec2{20, 70}, 1e-3));

    rig->resetBones();
    frame();
    EXPECT_THAT(bone("hand").worldPosition(), IsNear(Vec2{14, 30}, 1e-3));
    // Resetting the bones leaves slot colours as they are.
    EXPECT_EQ(rig->findSlot("palm")->color, kBlack);
}

TEST_F(SkeletonTest, SwappedTextureSitsOnTheSlotsOwnPictureHoweverOftenItIsSwapped) {
    Slot& palm = *rig->findSlot("palm");
    // A fully transparent slot does not count towards the bounding box, which leaves the palm's
    // box alone to compare.
    rig->findSlot("sleeve")->color = kTransparent;
    const std::size_t bytes = Texture::bytesAlive();
    // The temporary Ref is gone at the end of each call, so the slot has to hold the texture
    // itself and let go of the one before. The byte count below allows for just one.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(palm.showTexture(engine::Ref(new Texture(16, 6)).get(), {2, 1}));
    EXPECT_FALSE(palm.showTexture(nullptr, {}));
    // Centred on (14, 34), with the axes (-0.5, 0) and (0, -1).
    EXPECT_THAT(rig->boundingBox(), IsBox(Rect{9, 30, 17, 36}));
    EXPECT_EQ(Texture::bytesAlive() - bytes, 16u * 6 * 4);

    rig->setAnimation(0, "grab");
    wait(1);
    EXPECT_EQ(palm.attachment(), nullptr);
    // A slot without a picture has nothing for the texture to sit on, so even a loadable one is
    // refused.
    EXPECT_FALSE(palm.showTexture(textures().load("rig.png"), {}));
}

TEST_F(SkeletonTest, WithoutDataEveryCallIsHarmless) {
    // The JSON is missing, so the load fails, but its result still goes into a skeleton. Lookups
    // on that one must answer with null, 0 or an empty box.
    const LoadedSkeleton loaded = loadSkeleton("absent.json", "rig.atlas");
    EXPECT_EQ(loaded.fault, LoadedSkeleton::Fault::Json);
    rig = scene->addChild(make<Skeleton>(loaded.data));
    rig->queueAnimation(0, "up");
    rig->resetBones();
    frame();
    screenshot();
    EXPECT_EQ(rig->findBone("root"), nullptr);
    EXPECT_EQ(rig->findSlot("palm"), nullptr);
    EXPECT_EQ(rig->durationOf("up"), 0);
    EXPECT_EQ(rig->boundingBox(), Rect{});
}

struct Damage {
    std::string from, to, complaint;
};

TEST_F(SkeletonTest, BadJsonIsRefusedWithOneLineThatSaysWhere) {
    // 1e999 is too large even for a double, while 1e39 fits a double but not a float. Paths count
    // from 0: the first "length" belongs to the arm, hence /bones/1.
    const Damage cases[] = {
        {kJson.substr(400), "", "not valid JSON"},
        {"root", "\xff\xfe", "not valid JSON"},
        {kJson, std::string(100000, '[') + std::string(100000, ']'), "expected an object"},
        {R"("x": 10)", R"("x": 1e999)", "too large"},
        {R"("x": 10)", R"("x": 1e39)", "/bones/0/x: the number is too large"},
        {R"("x": 10)", R"("x": "10")", "/bones/0/x: expected a number"},
        {"length", "shearX", "/bones/1/shearX: not supported"},
        {R"("parent": "root")", R"("parent": "hand")", R"(/bones/1/parent: "hand" is not defined)"},
        {R"("name": "hand")", R"("name": "arm")", "defined twice"},
        {"ff8000ff", "ff80zzff", "/slots/0/color"},
        {R"("attachment": "open")", R"("attachment": "cloth")", "/slots/1/attachment"},
        {"region", "mesh", "only region attachments"},
        {R"("name": "cloth")", R"("name": "silk")", R"(no region "silk")"},
        {R"("width": 10, )", "", R"("width" is missing)"},
        {R"("arm": {"rotate")", R"("leg": {"rotate")", "/animations/reach/bones/leg"},
        {R"("time": 3)", R"("time": 1)", "/rotate/3: the key is out of order"},
        {R"("time": 0.5)", R"("time": -1)", "out of order"},
        {"[0.5, 0, 1, 1]", "[0.5, 0, 1]", "four numbers"},
        {"[0.5, 0, 1, 1]", "[0.5, 0, 2, 1]", "outside the span"},
        {R"("name": "fist")", R"("name": "claw")", R"("claw" is not defined)"},
    };
    for (const auto& [from, to, complaint] : cases) {
        EXPECT_EQ(load(replaced(kJson, from, to), kAtlas).fault, LoadedSkeleton::Fault::Json) << complaint;
        EXPECT_THAT(logLines(), ElementsAre(AllOf(HasSubstr(stem + ".json"), HasSubstr(complaint))));
    }
}

TEST_F(SkeletonTest, BadAtlasIsRefusedWithOneLineThatSaysWhere) {
    // A region 8 wide at x = 9 would end at 17 on a page of 16. The first "16,16" is the page's
    // size, which must agree with the picture's.
    const Damage cases[] = {
        {kAtlas, "", "line 1: the file ends too soon"},
        {kAtlas.substr(kAtlas.find("  orig")), "", "line 11: the file ends too soon"},
        {"cloth", "\x01\xff", "line 7: expected a name"},
        {"false", "true", "line 8: turned"},
        {"xy: 8, 0", "xy: -8, 0", "line 9: expected a number"},
        {"xy: 8, 0", "xy: 9, 0", "runs off the page"},
        {"size: 8, 4", "size: 0, 4", "empty"},
        {"orig: 8, 4", "orig: 9, 4", "trimmed"},
        {"16,16", "32,16", "another size"},
        {"rig.png", "absent.png", "absent.png"},
    };
    for (const auto& [from, to, complaint] : cases) {
        EXPECT_EQ(load(kJson, replaced(kAtlas, from, to)).fault, LoadedSkeleton::Fault::Atlas) << complaint;
        EXPECT_THAT(logLines(), ElementsAre(HasSubstr(complaint)));
    }
}

TEST_F(SkeletonDrawing, RegionIsTurnedAndTintedWithItsSlotEvenAfterTheCacheIsEmptied) {
    // The skeleton must keep its page alive without the cache.
    textures().clear();
    rig->setScale(20);
    rig->setColor({128, 255, 255});
    const long drawsBefore = renderer().drawCalls();
    const Image image = screenshot();
    // Turns rig units into pixels at the scale of 20; image rows count from the top, the rig's y
    // from the bottom.
    const auto at = [&](int x, int y) { return image.at(20 * x, image.height - 20 * y); };
    // The sleeve is turned a quarter to the left: its region's left end is down, its top to the left.
    EXPECT_THAT(at(20, 22), IsColor(Color{128, 128, 0}, 2));
    EXPECT_THAT(at(18, 28), IsColor(Color{128, 0, 0}, 2));
    EXPECT_THAT(at(22, 28), IsColor(Color{0, 128, 0}, 2));
    // Both slots draw from the same page, so they must share one draw call.
    EXPECT_EQ(renderer().drawCalls() - drawsBefore, 1);
}

}  // namespace
