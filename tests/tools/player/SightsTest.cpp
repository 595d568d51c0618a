#include "tools/player/Sights.h"

#include "engine/actions/Actions.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Label.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace testing;

namespace {

// A wall that hides what is under it, a card with a see-through corner, and two pictures apart.
class Sights : public EngineTest {
protected:
    Sights() {
        addPicture("wall.png", 200, 100, Color{90, 60, 30, 255});
        std::vector<Color> card(40 * 40, Color{200, 0, 0, 255});
        card.front() = {};
        addPicture("card.png", 40, 40, card);
        addPicture("dot.png", 10, 10, Color{0, 0, 255, 255});
        addPicture("star.png", 20, 10, Color{255, 255, 0, 255});
    }

    Sprite* add(std::string_view image, Vec2 position, int z = 0) {
        Sprite* sprite = scene->addChild(make<Sprite>(image), z);
        sprite->setPosition(position);
        return sprite;
    }

    std::vector<std::string> record() { return sights::watch(*this); }
};

TEST_F(Sights, ALineSaysWhichPictureWhereHowBigHowTurnedMirroredAndHowSeen) {
    Sprite* star = add("star.png", {100, 200});
    EXPECT_THAT(record(), ElementsAre("star.png  at 100,200 size 20x10"));

    star->setScale({2, 3});
    star->setRotation(30);
    star->setFlippedX(true);
    star->setOpacity(128);
    star->setColor({255, 0, 0});
    EXPECT_THAT(record(),
                ElementsAre("star.png  at 100,200 size 40x30 turned 30 mirrored opacity 128 tint 255,0,0"));

    // A mirror by a negative scale is a mirror too, and two of them are none.
    star->setScale({-2, 3});
    EXPECT_THAT(record(), ElementsAre("star.png  at 100,200 size 40x30 turned 30 opacity 128 tint 255,0,0"));
    star->setFlippedX(false);
    EXPECT_THAT(record(),
                ElementsAre("star.png  at 100,200 size 40x30 turned 30 mirrored opacity 128 tint 255,0,0"));

    // The faintest that a child makes out.
    star->setOpacity(13);
    EXPECT_THAT(record(),
                ElementsAre("star.png  at 100,200 size 40x30 turned 30 mirrored opacity 13 tint 255,0,0"));
}

TEST_F(Sights, WhatNobodyCanSeeLeavesTheRecordAsItWas) {
    add("wall.png", {300, 300}, 1);
    Sprite* dot = add("dot.png", {600, 600});
    Sprite* star = add("star.png", {100, 800});
    const auto plain = record();
    ASSERT_THAT(plain, SizeIs(3));

    const std::vector<std::pair<const char*, std::function<void()>>> unseen = {
        {"a hidden picture",
         [&] {
             add("dot.png", {50, 50})->setVisible(false);
         }},
        {"one at opacity 0",
         [&] {
             add("dot.png", {50, 50})->setOpacity(0);
         }},
        {"one off screen",
         [&] {
             add("dot.png", {-50, 50});
         }},
        {"one too faint to make out",
         [&] {
             add("dot.png", {50, 50})->setOpacity(12);
         }},
        {"one scaled to nothing",
         [&] {
             add("dot.png", {50, 50})->setScale(0);
         }},
        {"one wholly under the wall",
         [&] {
             add("star.png", {300, 300});
         }},
        {"one that pulses under the wall",
         [&] {
             add("star.png", {300, 300})->run(repeatForever(sequence(scaleTo(0.2f, 1.5f), scaleTo(0.2f, 1))));
         }},
        {"one under a wall that is mirrored",
         [&] {
             add("wall.png", {300, 600}, 1)->setFlippedX(true);
             add("card.png", {250, 600});
         }},
        {"one under a wall at the edge, hanging off the window",
         [&] {
             add("wall.png", {100, 450}, 1);
             add("card.png", {-10, 450});
         }},
        {"a tag", [&] { dot->setTag(7); }},
        {"a z among pictures apart", [&] { star->setZ(-5); }},
    };
    for (const auto& [what, change] : unseen) {
        change();
        auto now = record();
        std::erase_if(now, [](const std::string& line) {
            return line.starts_with("wall.png") && !line.starts_with("wall.png  at 300,300");
        });
        EXPECT_EQ(now, plain) << what << ":\n" << sights::changes(plain, now);
    }
}

TEST_F(Sights, WhatShowsPartlyOrThroughAWallOrOnTopOfAnotherIsRecordedInThatOrder) {
    Sprite* wall = add("wall.png", {300, 300}, 1);
    Sprite* card = add("card.png", {300, 300}, 2);
    EXPECT_THAT(record(), ElementsAre(StartsWith("wall.png"), StartsWith("card.png")));

    card->setZ(0);  // under the wall now, and lost behind it
    EXPECT_THAT(record(), ElementsAre(StartsWith("wall.png")));

    card->setPosition({190, 300});  // its left half out from under the wall
    EXPECT_THAT(record(), ElementsAre(StartsWith("card.png"), StartsWith("wall.png")));

    card->setPosition({300, 300});
    wall->setOpacity(200);  // a wall that lets light through hides nothing
    EXPECT_THAT(record(), ElementsAre(StartsWith("card.png"), StartsWith("wall.png")));
}

TEST_F(Sights, ACopyShowsWhatWasDrawnIntoItAsItWasThroughItsPlaceWhereItHasInkAndHidesWhatLiesBehind) {
    addPicture("room.png", 768, 1024, Color{200, 200, 200, 255});
    add("card.png", {300, 700});
    auto* copy = scene->addChild(make<RenderTexture>(Size{768, 1024}), 1);
    copy->setPosition({384, 512});
    const engine::Ref<Sprite> stamp = make<Sprite>("dot.png");  // drawn, but never on stage

    // Each stamp as it was, though the stamp has moved on since; the card shows through where nothing is.
    stamp->setPosition({100, 100});
    copy->paint({stamp.get()});
    stamp->setPosition({200, 100});
    stamp->setScale(2);
    copy->paint({stamp.get()});
    stamp->setPosition({-100, -100});
    EXPECT_THAT(record(), UnorderedElementsAre("card.png  at 300,700 size 40x40",
                                               "dot.png  at 100,100 size 10x10 in a copy",
                                               "dot.png  at 200,100 size 20x20 in a copy"));

    // The room painted over it all hides the card and the stamps, in the copy and behind it.
    const engine::Ref<Sprite> room = make<Sprite>("room.png");
    room->setPosition({384, 512});
    copy->paint({room.get()});
    EXPECT_THAT(record(), ElementsAre("room.png  at 384,512 size 768x1024 in a copy"));

    // Through a hole the card shows again; a copy moved takes what it shows with it.
    const engine::Ref<Sprite> eraser = make<Sprite>("wall.png");
    eraser->setBlend(Blend::EraseByAlpha);
    eraser->setPosition({300, 700});
    copy->paint({eraser.get()});
    EXPECT_THAT(record(), ElementsAre("card.png  at 300,700 size 40x40",
                                      "room.png  at 384,512 size 768x1024 in a copy"));
    copy->setPosition({484, 512});
    copy->setOpacity(128);
    EXPECT_THAT(record(), ElementsAre("card.png  at 300,700 size 40x40",
                                      "room.png  at 484,512 size 768x1024 opacity 128 in a copy"));

    // A copy cleared shows nothing, and one hidden nothing either.
    copy->paint({room.get()});
    copy->setVisible(false);
    EXPECT_THAT(record(), ElementsAre("card.png  at 300,700 size 40x40"));
    copy->setVisible(true);
    copy->clear();
    EXPECT_THAT(record(), ElementsAre("card.png  at 300,700 size 40x40"));

    // A copy drawn into another brings what it shows, where it shows it, and keeps it once it is cleared.
    const engine::Ref<RenderTexture> stroke = make<RenderTexture>(Size{768, 1024});
    stroke->setPosition({434, 512});  // 50 points right in the copy
    stamp->setPosition({500, 200});
    stroke->paint({stamp.get()});
    copy->paint({stroke.get()});
    stroke->clear();
    EXPECT_THAT(record(), UnorderedElementsAre("card.png  at 300,700 size 40x40",
                                               "dot.png  at 650,200 size 20x20 opacity 128 in a copy"));
}

// As wound care keeps an untreated copy over the picture that its wipes uncover.
TEST_F(Sights, APictureCopiedWhereItStandsIsSeenOnceUntilTheCopyIsCutIntoOverIt) {
    Sprite* card = add("card.png", {300, 700});
    auto* copy = scene->addChild(make<RenderTexture>(Size{768, 1024}), 1);
    copy->setPosition({384, 512});
    copy->paint({card});
    EXPECT_THAT(record(), ElementsAre("card.png  at 300,700 size 40x40 in a copy"));

    const engine::Ref<Sprite> eraser = make<Sprite>("dot.png");
    eraser->setBlend(Blend::EraseByAlpha);
    eraser->setPosition({100, 100});
    copy->paint({eraser.get()});
    EXPECT_THAT(record(), ElementsAre("card.png  at 300,700 size 40x40 in a copy")) << "cut elsewhere";
    eraser->setPosition({300, 700});
    copy->paint({eraser.get()});
    EXPECT_THAT(record(),
                ElementsAre("card.png  at 300,700 size 40x40", "card.png  at 300,700 size 40x40 in a copy"));

    copy->clear();
    copy->paint({card});
    copy->setPosition({394, 512});
    EXPECT_THAT(record(),
                ElementsAre("card.png  at 300,700 size 40x40", "card.png  at 310,700 size 40x40 in a copy"))
        << "copied elsewhere";
}

TEST_F(Sights, WhatMovesByItselfIsNamedButNotPlacedAndTheScreenSettlesWhenItStops) {
    add("wall.png", {300, 300});
    add("star.png", {100, 100})->run(repeatForever(sequence(scaleTo(0.5f, 1.2f), scaleTo(0.5f, 1))));
    Sprite* dot = add("dot.png", {600, 600});
    dot->run(repeatForever(blink(0.4f, 1)));
    Sprite* card = add("card.png", {700, 100});
    card->run(moveTo(1, {700, 900}));
    EXPECT_THAT(record(), UnorderedElementsAre("wall.png  at 300,300 size 200x100", "star.png  moving",
                                               "dot.png  moving", "card.png  moving"));

    EXPECT_THAT(sights::settled(*this), Contains("card.png  at 700,900 size 40x40"));
    EXPECT_GE(time(), 1);

    // A picture that another moves now and then is still for a while, and then somewhere else.
    dot->stopAllActions();
    card->run(repeatForever(sequence(delay(0.5f), engine::call([dot] {
                                         dot->setPosition(dot->position() + Vec2{1, 0});
                                     }))));
    try {
        sights::settled(*this, {}, 1);
        ADD_FAILURE() << "a dot that steps every half second settled";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), AllOf(HasSubstr("has not settled"), HasSubstr("dot.png")));
    }
}

TEST_F(Sights, WhatIsOnItsWayForLongerThanTheLooksIsWaitedForWhileARepeatOfTheLargestCountNeverEnds) {
    Sprite* card = add("card.png", {700, 100});
    card->run(moveTo(3, {700, 900}));
    add("star.png", {100, 100})
        ->run(repeat(sequence(scaleTo(0.5f, 1.2f), scaleTo(0.5f, 1)),
                     std::numeric_limits<std::uint32_t>::max()));
    EXPECT_THAT(sights::settled(*this),
                UnorderedElementsAre("card.png  at 700,900 size 40x40", StartsWith("star.png  moving at")));
    EXPECT_GE(time(), 3);
}

TEST_F(Sights, AReadingIsListedUnreadInkOffTheWindowNeedsNoCoverAndAGlanceTakesAMomentTooShortToSettle) {
    add("dot.png", {600, 600});
    scene->addChild(make<Label>("98.0", TextStyle{.size = 30}))->setPosition({300, 300});
    EXPECT_THAT(record(), Contains(StartsWith("\"98.0\"  at 300,300")));
    EXPECT_THAT(sights::watch(*this, {.unreadTexts = true}),
                UnorderedElementsAre("dot.png  at 600,600 size 10x10", "text  somewhere"));

    // What of the card sticks out from under the wall lies off the window.
    add("wall.png", {90, 800}, 1);
    add("card.png", {-5, 800});
    EXPECT_THAT(record(), Not(Contains(StartsWith("card.png"))));

    // A card that stands for half a second and then goes.
    Sprite* card = add("card.png", {700, 100});
    card->run(sequence(delay(0.5f), moveTo(0.2f, {700, 900})));
    const double start = time();
    EXPECT_THAT(sights::settled(*this, {.looksAlike = 1}), Contains("card.png  at 700,100 size 40x40"));
    EXPECT_LT(time() - start, 0.5);
    EXPECT_THAT(sights::settled(*this), Contains("card.png  at 700,900 size 40x40"));
}

// What moves forever is held by the span it covers in a whole round: where its middle goes, how big and how
// far turned it gets, its opacity, and whether it is out of sight at times. Where the watch begins in the
// round changes nothing; a deeper pulse, a longer swing or a slide that ends elsewhere does.
TEST_F(Sights, WhatMovesForeverIsRecordedByTheSpanOfAWholeRoundFromWhereverItsWatchBegins) {
    const auto pulse = [](float depth) {
        return repeatForever(sequence(scaleTo(0.6f, depth), scaleTo(0.6f, 1)));
    };
    const auto swing = [](float angle) {
        return repeatForever(sequence(rotateTo(0.4f, angle), rotateTo(0.4f, -angle)));
    };
    const auto slide = [](Vec2 to) {
        return repeatForever(sequence(moveTo(0.9f, to), moveTo(0, {500, 500}), delay(0.2f)));
    };
    const auto build = [&](float depth, float angle, Vec2 to) {
        for (const engine::Ref<Node>& child : std::vector(scene->children())) child->removeFromParent();
        frame();
        add("star.png", {100, 100})->run(pulse(depth));
        add("card.png", {300, 300})->run(swing(angle));
        add("dot.png", {500, 500})->run(slide(to));
        add("wall.png", {600, 900})->run(repeatForever(blink(0.5f, 1)));
    };
    build(0.5f, 20, {700, 400});
    const auto recorded = sights::settled(*this);
    const std::vector<std::string> expected = {
        "card.png  moving at 300..300,300..300 size 40..40x40..40 turned -20..20 opacity 255..255",
        "dot.png  moving at 500..700,400..500 size 10..10x10..10 turned 0..0 opacity 255..255",
        "star.png  moving at 100..100,100..100 size 10..20x5..10 turned 0..0 opacity 255..255",
        "wall.png  moving at 600..600,900..900 size 200..200x100..100 turned 0..0 opacity 255..255 out of "
        "sight "
        "at times",
    };
    EXPECT_TRUE(sights::agree(expected, recorded)) << sights::changes(expected, recorded);

    for (const double phase : {0.05, 0.3, 0.55}) {
        wait(phase);
        const auto now = sights::settled(*this);
        EXPECT_TRUE(sights::agree(recorded, now)) << "from " << phase << " s on:\n"
                                                  << sights::changes(recorded, now);
    }
    const std::vector<std::tuple<const char*, float, float, Vec2>> changed = {
        {"a deeper pulse", 0.3f, 20, {700, 400}},
        {"a swing further one way", 0.5f, 24, {700, 400}},
        {"a slide that ends 15 points off", 0.5f, 20, {715, 400}},
    };
    for (const auto& [what, depth, angle, to] : changed) {
        build(depth, angle, to);
        const auto now = sights::settled(*this);
        EXPECT_FALSE(sights::agree(recorded, now)) << what;
        EXPECT_THAT(sights::changes(recorded, now), StartsWith("  was ")) << what;
    }
}

// A particle file for the bursts: a few particles that live a moment.
constexpr std::string_view kBurst =
    "<plist><dict><key>picture</key><data>iVBORw0KGgoAAAANSUhEUgAAABAAAAAIAQMAAADKuO3UAAAABlBMVEX/AAD///"
    "9BHTQRAAAADklEQVQI12Ng+M+ADQEAW7wH+aHHReoAAAAASUVORK5CYII=</data><key>emitters</key><array><dict>"
    "<key>burst</key><real>5</real><key>duration</key><real>0</real><key>lifetime</key><real>0.3</real>"
    "<key>x</key><array><string>-20</string><string>20</string></array>"
    "<key>y</key><array><string>-5</string><string>15</string></array></dict></array></dict></plist>";

// A burst is named by its file, where it flies from, its spread and scale, for as long as the screen took to
// settle after it, whether it flew as the watch began or a little later.
TEST_F(Sights, ABurstThatFlewWhileTheScreenSettledIsNamedByWhereItFliesFromAndHowFarItSpreads) {
    addResource("burst.plist", std::string(kBurst));
    add("dot.png", {600, 600});
    const auto burst = [&](Vec2 at, float scale, float after) {
        scene->run(sequence(delay(after), engine::call([this, at, scale] {
                                auto* particles = scene->addChild(make<ParticleSystem>("burst.plist"));
                                particles->setPosition(at);
                                particles->setScale(scale);
                            })));
    };
    for (const float after : {0.0f, 0.2f}) {
        burst({200, 300}, 2, after);
        EXPECT_THAT(sights::settled(*this),
                    UnorderedElementsAre("dot.png  at 600,600 size 10x10",
                                         "burst.plist  flying from 200,310 spread 80x40 scaled 2.00"))
            << "a burst after " << after << " s";
    }
    EXPECT_THAT(sights::settled(*this), ElementsAre("dot.png  at 600,600 size 10x10"));

    burst({210, 300}, 1, 0);
    EXPECT_THAT(sights::settled(*this),
                Contains("burst.plist  flying from 210,305 spread 40x20 scaled 1.00"));
}

TEST_F(Sights, AChangeNamesEachPictureThatMovedCameOrWent) {
    const std::vector<std::string> was{"wall.png  at 300,300 size 200x100", "dot.png  at 1,1 size 10x10",
                                       "star.png  moving"};
    const std::vector<std::string> now{"wall.png  at 300,300 size 200x100", "dot.png  at 1,9 size 10x10",
                                       "card.png  at 5,5 size 40x40"};
    EXPECT_EQ(sights::changes(was, now),
              "  was dot.png  at 1,1 size 10x10\n  now dot.png  at 1,9 size 10x10\n"
              "  gone: star.png  moving\n  new: card.png  at 5,5 size 40x40\n");

    // Where two pictures overlap, which is drawn over the other is seen.
    EXPECT_THAT(sights::changes({was[0], was[1]}, {was[1], was[0]}),
                MatchesRegex("  drawn in another order: (wall|dot).png  at [0-9,]* size [0-9x]*\n"));
}

}  // namespace
