/*
 * Checks that skeletons load, are cached by atlas name, and can be tinted, given new eyes and
 * followed by sprites. The fixture writes a tiny rig with numbers that are easy to follow by hand
 * and starts a run of the app. The cache spans two places: slots in memory, which a new run
 * empties, and settings on disk, which outlive it. Many tests therefore set a node beside a twin
 * on the same atlas, because the two share their data.
 */
#include "Classes/toolkit/SkeletonNode.h"

#include "Classes/shell/AppShell.h"
#include "Classes/shell/Natives.h"
#include "Classes/toolkit/SkeletonSprite.h"
#include "Classes/toolkit/Toolkit.h"
#include "tests/support/EngineTest.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

using namespace pellinwick;
using namespace testing;

namespace {

constexpr std::string_view kAtlas = R"(
rig.png
size: 8,8
format: RGBA8888
filter: Linear,Linear
repeat: none
eye
  rotate: false
  xy: 0, 0
  size: 8, 8
  orig: 8, 8
  offset: 0, 0
  index: -1
)";

// The hand rests at (100, 200).
constexpr std::string_view kJson = R"({
"bones": [{"name": "root"},
          {"name": "arm", "parent": "root", "x": 100, "rotation": 90},
          {"name": "hand", "parent": "arm", "x": 200, "rotation": 30, "scaleY": 0.5}],
"slots": [{"name": "eye", "bone": "root", "attachment": "eye"}, {"name": "empty", "bone": "root"}],
"skins": {"default": {"eye": {"eye": {"x": 50, "y": 60, "scaleX": 3, "width": 8, "height": 8}}}},
"animations": {
    "Rise": {"bones": {"arm": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 2, "x": 0, "y": 120}]}}}}})";

std::size_t bytesAllocated() {
#ifdef __SANITIZE_ADDRESS__
    // The sanitizer replaces malloc, so the C library's own figures would miss what the code
    // allocates.
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

class Rig : public EngineTest {
protected:
    Rig() {
        addPicture("rig.png", 8, 8, kWhite);
        addPicture("iris.png", 20, 10, kWhite);
        addResource("rig.json", kJson);
        addResource("rig.atlas", kAtlas);
        addResource("other.atlas", kAtlas);
        startRun();
    }

    // The slots are gone and the settings stay.
    void startRun() {
        // The launch clears the flags of recorded slots, so a test that fakes a stale flag has to
        // set it after this. The log is emptied last because tests compare its lines exactly.
        pellinwick_main(nullptr);
        SkeletonDataCache::forgetEarlierRuns();
        events.clear();
    }

    SkeletonNode* add(const std::string& atlas = "rig.atlas", const std::string& json = "rig.json") {
        return scene->addChild(make<SkeletonNode>(json, atlas));
    }

    // Two nodes on a cached atlas point to the same data, while uncached ones each own theirs. The
    // first call for an atlas also takes a slot if one is free, and both nodes stay in the scene.
    bool isCached(const std::string& atlas) { return &add(atlas)->data() == &add(atlas)->data(); }
};

using SkeletonCache = Rig;
using BoneSprite = Rig;

TEST_F(SkeletonCache, ReadsAnAtlasOnceAndKeepsItWhenItsNodesHaveGone) {
    add()->removeFromParent();
    frame();
    const Settings saved(writableFolder() / "settings.json");
    EXPECT_TRUE(saved.getBool("SpineDataFlag_rig.atlas"));
    // Slot 1 is recorded under key 1000, and SpineResetData holds the key after the last one used.
    // SpineIndex is the next free slot.
    EXPECT_EQ(saved.getInt("SpineDataIndexNumber_rig.atlas"), 1);
    EXPECT_EQ(saved.getInt("SpineIndex"), 2);
    EXPECT_EQ(saved.getString("1000"), "rig.atlas");
    EXPECT_EQ(saved.getInt("SpineResetData"), 1001);

    // The atlas is now unreadable and the named JSON does not exist, so a duration of 2 can come
    // from the cache alone. It also shows that the atlas name is the whole key.
    addResource("rig.atlas", "spoilt");
    EXPECT_EQ(GetAnimationDuration(add("rig.atlas", "never read.json"), "Rise"), 2);
    EXPECT_THAT(logLines(), ElementsAre("rig.atlas Created From Cache Animations "));
}

TEST_F(SkeletonCache, AFlagLeftByAKilledRunIsAMissWhereverItPoints) {
    for (const int slot : {1, 2, 0, -1, 200}) {  // another skeleton's, an empty one, and none at all
        SCOPED_TRACE(slot);
        startRun();
        settings().setBool("SpineDataFlag_rig.atlas", true);
        settings().setInt("SpineDataIndexNumber_rig.atlas", slot);
        // This one is added first and takes slot 1, so a rig that believed a flag pointing to 1
        // would be given the wrong skeleton.
        const SkeletonNode* other = add("other.atlas");
        const SkeletonNode* rig = add();
        EXPECT_NE(&rig->data(), &other->data());
        EXPECT_EQ(GetAnimationDuration(rig, "Rise"), 2);
        EXPECT_TRUE(isCached("rig.atlas"));
    }
}

TEST_F(SkeletonCache, WithAllSlotsTakenASkeletonLoadsUncached) {
    for (int number = 1; number <= 199; ++number) {
        const std::string atlas = getFormatedString("%d.atlas", number);
        // Links give 199 atlas names to one file, enough to fill slots 1 to 199.
        std::filesystem::create_symlink("rig.atlas", resourceFolder() / atlas);
        ASSERT_TRUE(isCached(atlas));
    }
    // No slot is left, so each node loads its own data, and the skeletons cached before are not
    // pushed out.
    EXPECT_FALSE(isCached("rig.atlas"));
    EXPECT_EQ(GetAnimationDuration(add(), "Rise"), 2);
    EXPECT_TRUE(isCached("1.atlas"));
    EXPECT_EQ(settings().getInt("SpineResetData"), 1199);

    // Not even a damaged counter makes the next launch clear more.
    settings().setInt("SpineResetData", std::numeric_limits<int>::max());
    // The 199 slots use keys 1000 to 1198, so 1199 is the first key that a launch must leave
    // alone, however high the counter.
    settings().setString("1199", "beyond");
    settings().setBool("SpineDataFlag_beyond", true);
    startRun();
    EXPECT_FALSE(settings().getBool("SpineDataFlag_199.atlas"));
    EXPECT_TRUE(settings().getBool("SpineDataFlag_beyond"));
}

TEST_F(SkeletonCache, AnUnreadableSkeletonIsNotCachedShowsNothingAndTakesEveryCall) {
    // Forty characters end in the middle of the bones, so the atlas reads well and the JSON does
    // not.
    addResource("cut.json", kJson.substr(0, 40));
    for (const auto& [atlas, json, complaint] :
         {std::tuple{"absent.atlas", "rig.json", "Assert failed: Error reading atlas file."},
          {"rig.atlas", "cut.json", "Assert failed: "}}) {
        events.clear();
        SkeletonNode* node = add(atlas, json);
        EXPECT_THAT(logLines(), Contains(StartsWith(complaint)));
        node->setAnimation(0, "Rise");
        node->queueAnimation(0, "Rise");
        node->setSlotsToSetupPose();
        node->resetBones();
        SkeletonSprite::create("iris.png", node)->AttachBone("hand", 0, 0);
        frame();
        EXPECT_FALSE(node->EyeRotation_setTexture("iris.png", "eye", 0, 0));
        EXPECT_EQ(GetAnimationDuration(node, "Rise"), 0);
        EXPECT_TRUE(node->boundingBox().isEmpty());
        // The index has not moved on from 1: a failed load uses up no slot.
        EXPECT_EQ(settings().getInt("SpineIndex"), 1);
    }
}

TEST_F(Rig, AShadowKeepsItsTintThroughAnAnimationAndLeavesItsTwinAlone) {
    SkeletonNode* twin = add();
    SkeletonNode* shadow = add();
    // The other node gets no such call, and its slots are still expected dark. Both share one set
    // of data, so a tint written there would show on this one too.
    twin->setDropShadow(false);
    shadow->setSlotsToSetupPose();
    shadow->setAnimation(0, "Rise");
    wait(1);
    for (const Slot& slot : shadow->slots()) EXPECT_THAT(slot.color, IsColor(Color{26, 26, 26, 64}, 1));
    for (const Slot& slot : twin->slots()) EXPECT_EQ(slot.color, kWhite);
}

TEST_F(Rig, AnEyeImageShowsAtItsOwnSizeShiftedByWholePixels) {
    SkeletonNode* twin = add();
    SkeletonNode* rig = add();
    EXPECT_TRUE(rig->EyeRotation_setTexture("iris.png", "eye", 2.7f, -3.9f));
    EXPECT_FALSE(rig->EyeRotation_setTexture("absent.png", "eye", 0, 0));
    EXPECT_FALSE(rig->EyeRotation_setTexture("iris.png", "empty", 0, 0));
    EXPECT_FALSE(rig->EyeRotation_setTexture("iris.png", "nose", 0, 0));
    // The iris is 20 by 10 around (50, 60), without the attachment's scaleX of 3: 40 to 60 across
    // and 55 to 65 up. The shift is cut towards zero, 2.7 to 2 and -3.9 to -3, which gives 42 to
    // 62 and 52 to 62. The three refused calls have changed nothing. The twin keeps the old eye, 8
    // * 3 = 24 wide.
    EXPECT_EQ(rig->boundingBox(), (Rect{42, 52, 62, 62}));
    EXPECT_EQ(twin->boundingBox(), (Rect{38, 56, 62, 64}));
}

TEST_F(Rig, SwappingAnEyeEveryFrameKeepsNoMoreMemoryThanSwappingItOnce) {
    SkeletonNode* rig = add();
    const auto swapFor = [&](int frames) {
        // Counting down makes a run of any length end on shift 0, so both measurements are taken
        // in the same state.
        for (int left = frames - 1; left >= 0; --left) {
            rig->EyeRotation_setTexture("iris.png", "eye", static_cast<float>(left), 0);
            frame();
        }
        return bytesAllocated();
    };
    const std::size_t once = swapFor(1);
    EXPECT_LE(swapFor(1000), once);
    EXPECT_EQ(rig->boundingBox(), (Rect{40, 55, 60, 65}));
}

TEST_F(BoneSprite, TakesItsBonesPlaceOwnTurnAndCrossedScaleInTheSameFrameEvenWhenHidden) {
    SkeletonNode* rig = add();
    SkeletonSprite* wound = SkeletonSprite::create("iris.png", rig);
    wound->AttachBone("hand", 10, -5);
    wound->setVisible(false);
    rig->setAnimation(0, "Rise");
    wait(1);
    // Halfway through Rise the arm is up 60, which puts the hand at (100, 260); the offset (10,
    // -5) makes (110, 255). The bone's scaleY of 0.5 lands on the sprite's x. The turn is the
    // hand's own 30 with its sign reversed, without the arm's 90.
    EXPECT_THAT(wound->position(), IsNear(Vec2{110, 255}, 0.01));
    EXPECT_THAT(wound->scale(), IsNear(Vec2{0.5f, 1}, 1e-4));
    EXPECT_EQ(wound->rotation(), -30);
}

TEST_F(BoneSprite, KeepsWhatItIsToldNotToFollowAndStaysPutWithoutABone) {
    SkeletonSprite* wound = SkeletonSprite::create("iris.png", add());
    wound->setPosition({1, 2});
    wound->setScale(0.6f);
    wound->setRotation(75);
    // The rig has no such bone: the call is logged, and the sprite keeps its place and can still
    // be attached to another bone afterwards.
    wound->AttachBone("tail", 10, 10);
    frame();
    EXPECT_EQ(wound->position(), (Vec2{1, 2}));
    EXPECT_THAT(logLines(), ElementsAre("Argument must be non-NULL, Can not find Bone"));

    wound->AttachBone("hand", 0, 0);
    wound->CanUpdateScaling(false);
    wound->CanUpdateRotation(false);
    frame();
    EXPECT_THAT(wound->position(), IsNear(Vec2{100, 200}, 0.01));
    EXPECT_EQ(wound->scale(), (Vec2{0.6f, 0.6f}));
    EXPECT_EQ(wound->rotation(), 75);
}

}  // namespace
