#include "Classes/levels/Patient.h"
#include "tests/Classes/levels/woundcare/WoundCareTest.h"

namespace woundcare {
namespace {

using namespace engine;
using namespace testing;

constexpr Vec2 kEmptyWall{384, 900};
constexpr double kPressSeconds = 0.35;  // a button gives before it acts

INSTANTIATE_TEST_SUITE_P(, WoundCareTask, ValuesIn(kTasks), PrintToStringParamName());

TEST_P(WoundCareTask, AsTheLastOneLeadsThroughTheFinaleIntoTheStudio) {
    finishAllBut(GetParam());
    EXPECT_EQ(tasksCounted(), 4);
    EXPECT_FALSE(sees("next.png"));
    const auto sights = tree();
    tap(std::ranges::find(sights, "next.png", &replay::Sight::name)->box.centre());  // not there yet
    wait(1.2);
    EXPECT_FALSE(sees("paint_bottombackBtn.png"));

    finishTask(*this, GetParam());
    wait(1);
    EXPECT_EQ(tasksCounted(), 5);
    EXPECT_EQ(timesPlayed("particle.mp3"), 1);
    EXPECT_THAT(soundsPlaying(), Contains("Thank you for your help my friend,Ho Ho Ho.mp3"));
    EXPECT_THAT(inSight("Check-sign.png"), SizeIs(5));
    EXPECT_THAT(inSight("Checklist_thumbRight.png"), SizeIs(5));
    for (const Task task : kTasks) EXPECT_THAT(woundsLeft(*this, task), IsEmpty());

    closeOverlay(*this);
    EXPECT_FALSE(sees("Indication_Hand.png"));
    const float standingAt = look("5Santa.json").box.centre().x;
    tap("next.png");
    wait(1.2);
    EXPECT_TRUE(sees("paint_bottombackBtn.png"));
    EXPECT_FALSE(sees("Panel.png"));
    EXPECT_FALSE(sees("Checklist_Thumb.png"));
    EXPECT_NEAR(look("5Santa.json").box.centre().x, standingAt - 75, 15);
}

TEST_P(WoundCareTask, LeftUnfinishedCanBeTreatedAgain) {
    const Task task = GetParam();
    const auto wounds = woundsLeft(*this, task).size();
    for (const bool byBackKey : {false, true}) {
        openWound(*this, task);
        EXPECT_EQ(sees("P2_ProgressBack.png"), task != Task::Bandages);
        if (task == Task::Thorns) {
            tugThorn(*this, 19);
        } else if (task != Task::Bandages) {
            ASSERT_FALSE(scribble(*this, task, 0.1f));
            EXPECT_EQ(sees("P2_Tool5RedIndication.png"), task == Task::Swab);  // still to be cleaned
        }
        byBackKey ? pressBack() : tap("Close-Button.png");
        wait(3.1);
        EXPECT_FALSE(sees("Complete_PopupBg.png") || sees("Close-Button.png") || sees("P2_ProgressBack.png"));
        EXPECT_THAT(woundsLeft(*this, task), SizeIs(wounds));
    }
    EXPECT_EQ(timesPlayed("particle 1.mp3"), 0);

    finishTask(*this, task);
    EXPECT_EQ(tasksCounted(), 1);
    EXPECT_EQ(timesPlayed("Santa_Happy.mp3"), task == Task::Swab ? 3 : 1);
    EXPECT_EQ(timesPlayed("I am feeling much better.mp3"), task == Task::Ice);
    EXPECT_EQ(timesPlayed("I feel good now.mp3"), task == Task::Ointment);
    wait(1);
    const std::string mood = look("5Santa.json").animation;
    down(centreOf(toolOf(task)));
    EXPECT_EQ(look("5Santa.json").animation, mood) << "no flinching at a tool he is done with";
    for (const auto* line :
         {"Tap on the green button again and again.mp3", "Keep on taping on the green button.mp3"})
        EXPECT_LE(timesPlayed(line), 1);
}

TEST_P(WoundCareTask, HasAToolThatRingsItsOwnWoundsAndIgnoresTheOthers) {
    const Vec2 home = centreOf(toolOf(GetParam()));
    down(home);
    wait(0.3);
    const auto rings = inSight("RoundIndication.png");
    const auto wounds = woundsLeft(*this, GetParam());
    ASSERT_EQ(rings.size(), wounds.size());
    for (std::size_t i = 0; i < rings.size(); ++i) EXPECT_THAT(rings[i].box.centre(), IsNear(wounds[i], 20));

    move(woundsLeft(*this, GetParam() == Task::Swab ? Task::Ice : Task::Swab).at(0) - Vec2{0, 56});
    EXPECT_FALSE(sees(toolOf(GetParam())) || sees("menu.png") || sees("Checklist_Thumb.png"));
    up(kEmptyWall);
    EXPECT_THAT(centreOf(toolOf(GetParam())), IsNear(home, 0.1));
    EXPECT_TRUE(sees("menu.png") && sees("Checklist_Thumb.png"));
    wait(1);
    EXPECT_FALSE(sees("Complete_PopupBg.png") || sees("RoundIndication.png"));
}

TEST_P(WoundCareTask, HoldsTouchesWhileItsCloseUpArrivesAndPointsOnAfterItLeaves) {
    constexpr double kTouchesBack = 1.5;
    constexpr double kHandAfterClosing = kPressSeconds + 1 + 1.5;
    bringTool(*this, GetParam());
    wait(kTouchesBack - 0.1);
    EXPECT_THAT(inSight("Indication_Hand.png"), SizeIs(GetParam() == Task::Bandages ? 0 : 1));
    EXPECT_FALSE(respondsToTouch());
    wait(0.2);
    EXPECT_TRUE(respondsToTouch());
    wait(1);  // that tap's own call for a hand has passed

    tap("Close-Button.png");
    wait(kHandAfterClosing - 0.15);
    EXPECT_FALSE(sees("Indication_Hand.png"));
    wait(0.3);
    EXPECT_TRUE(sees("Indication_Hand.png"));
}

TEST_F(WoundCare, AnnouncesItselfAndSantaExplainsEachToolOnce) {
    EXPECT_EQ(screensOpened().back(), "Pellinwick : Phase2");
    EXPECT_THAT(soundsPlaying(), Contains(StartsWith("There something wrong")));

    const std::array lines{"Remove the throwns", "Use the ice cube", "Apply the bandage",
                           "Apply some ointment", "Clean the entire area"};
    for (std::size_t i = 0; i < kTasks.size(); ++i) {
        tap(toolOf(kTasks.at(i)));
        wait(0.7);
        EXPECT_THAT(soundsPlaying(), ElementsAre(StartsWith(lines.at(i))));
        tap(toolOf(kTasks.at(i)));
        wait(0.7);
        EXPECT_THAT(soundsPlaying(), IsEmpty());
    }
}

TEST_F(WoundCare, WoundsStayOnTheirMarkersAsThePatientMoves) {
    for (int step = 0; step < 60; ++step) {
        if (step == 30) down(centreOf(toolOf(Task::Ice)));  // he flinches
        wait(0.2);
        std::vector<Vec2> markers;
        std::vector<Vec2> wounds;
        for (const auto& sight : tree()) {
            if (Value(sight.name, MatchesRegex("P2_(Spike|Red|Cut)Injury.*")))
                (sight.opacity == 0 ? markers : wounds).push_back(sight.box.centre());
        }
        ASSERT_THAT(wounds, SizeIs(11));
        for (std::size_t i = 0; i < wounds.size(); ++i)
            ASSERT_THAT(wounds[i], IsNear(markers.at(i), 22)) << "wound " << i << ", step " << step;
    }
}

TEST_F(WoundCare, TheHandLeadsFromTheFirstOpenTaskToItsNextWound) {
    const auto expectHandFor = [this](Task task) {
        constexpr Vec2 kFingertip{-50, 40};
        wait(3);
        waitUntil([this] { return !sees("Indication_Hand.png"); });
        waitUntil([this] { return sees("Indication_Hand.png"); });
        EXPECT_THAT(centreOf("Indication_Hand.png") + kFingertip, IsNear(centreOf(toolOf(task)), 50));
        wait(0.95);
        EXPECT_THAT(centreOf("Indication_Hand.png") + kFingertip, IsNear(woundsLeft(*this, task).at(0), 45));
    };
    expectHandFor(Task::Thorns);
    finishTask(*this, Task::Ice);
    treatWound(*this, Task::Thorns);
    expectHandFor(Task::Thorns);
    finishTask(*this, Task::Thorns);
    expectHandFor(Task::Bandages);

    treatWound(*this, Task::Bandages);
    down(centreOf(toolOf(Task::Bandages)));
    wait(0.3);
    EXPECT_FALSE(sees("Indication_Hand.png"));
    EXPECT_THAT(inSight("RoundIndication.png"), SizeIs(2));
}

TEST_P(WoundCareTask, OpensForAFingerThatComesDownRightOntoTheWound) {
    const Vec2 wound = woundsLeft(*this, GetParam()).at(0);
    down(centreOf(toolOf(GetParam())));
    move(kEmptyWall);
    slide({wound.x, kEmptyWall.y}, wound);
    wait(0.6);
    EXPECT_TRUE(sees("Close-Button.png"));
}

TEST_F(WoundCare, AfterTheIceTheFinaleBurstsFirstAndThanksAsTheChecklistOpens) {
    finishAllBut(Task::Ice);
    openWound(*this, Task::Ice);
    treatOpenWound(*this, Task::Ice);
    waitUntil([this] { return tasksCounted() == 5; });
    events.clear();
    wait(0.9);
    EXPECT_THAT(soundsPlayed(), IsEmpty());
    wait(0.2);
    EXPECT_THAT(soundsPlayed(), UnorderedElementsAre("particle.mp3", "Santa_Happy.mp3"));
    events.clear();
    wait(0.2);
    EXPECT_THAT(soundsPlayed(), ElementsAre(StartsWith("Thank you")));
}

TEST_F(WoundCare, AThornComesOutOnTheTwentiethUnhurriedTap) {
    openWound(*this, Task::Thorns);
    EXPECT_THAT(textsInSight(), ElementsAre("Tap"));
    EXPECT_TRUE(sees("Indication_Hand.png"));
    EXPECT_THAT(soundsPlaying(), Contains(HasSubstr("green button")));
    events.clear();

    constexpr auto kPainCry = "^(Aa|Aw|Be careful)";
    tugThorn(*this, 1);
    wait(0.6);
    EXPECT_THAT(soundsPlayed(), Contains(ContainsRegex(kPainCry)));
    tugThorn(*this, 18);
    tap("P2_TapButton.png");  // still giving under the last one
    wait(2);
    EXPECT_FALSE(sees("Indication_Hand.png"));
    EXPECT_TRUE(sees("P2_ Red-injury-Mark-below-the-spike.png"));
    EXPECT_THAT(soundsPlayed(), Contains(ContainsRegex(kPainCry)).Times(AnyOf(1, 2)));

    tugThorn(*this, 1);
    EXPECT_FALSE(sees("P2_ Red-injury-Mark-below-the-spike.png"));
    wait(2.4);
    EXPECT_EQ(timesPlayed("particle 1.mp3"), 1);  // under the lens
    wait(0.4);
    EXPECT_THAT(woundsLeft(*this, Task::Thorns), SizeIs(2));
    EXPECT_EQ(timesPlayed("particle 1.mp3"), 2);  // then on the patient, once the close-up has gone
    EXPECT_EQ(tasksCounted(), 0);
}

TEST_F(WoundCare, IceFadesTheBruiseInTwentyRubsAndTheNextEndsIt) {
    openWound(*this, Task::Ice);
    const Vec2 onBruise = fingerFor(Task::Ice, centreOf("P2_Tool2Scrtach.png"));
    grabRubbingTool(*this, Task::Ice);
    EXPECT_THAT(soundsPlaying(), Contains("Ice Rub.mp3"));
    move({740, 60});  // a miss
    for (int rub = 0; rub < 20; ++rub) {
        move(onBruise);
        wait(0.12);
        move(onBruise);  // too soon to count
        wait(0.1);
    }
    EXPECT_EQ(look("P2_Tool2Scrtach.png").opacity, 55);
    move(onBruise);
    EXPECT_FALSE(sees("P2_Tool2Scrtach.png"));
    EXPECT_EQ(loopingEffects(), 0);
}

TEST_F(WoundCare, OneScribbleFinishesTheOintmentAndTheSwab) {
    openWound(*this, Task::Ointment);
    EXPECT_TRUE(scribble(*this, Task::Ointment));
    EXPECT_THAT(probesWiped(), AllOf(Ge(73), Le(76)));
    EXPECT_EQ(timesPlayed("cream rub.mp3"), 1);
    EXPECT_EQ(timesPlayed("I feel relax.mp3"), 1);
    wait(2.4);

    events.clear();
    openWound(*this, Task::Swab);
    EXPECT_TRUE(scribble(*this, Task::Swab));
    EXPECT_EQ(probesWiped(), 100);
    EXPECT_THAT(soundsPlayed(), IsSupersetOf({"Use that swab.mp3", "Cotton rub.mp3"}));
}

TEST_F(WoundCare, SantaRelaxesOnceAboutHalfwayThroughTheOintment) {
    openWound(*this, Task::Ointment);
    for (const auto& [share, relaxed] : {std::pair{0.2f, 0}, {0.5f, 1}, {1.0f, 1}}) {
        scribble(*this, Task::Ointment, share);
        EXPECT_EQ(timesPlayed("I feel relax.mp3"), relaxed) << probesWiped() << " probes wiped";
        wait(0.2);  // the tube is back under the lens
    }
}

TEST_F(WoundCare, ANewWipeOwesNothingToTheLastStrokeOfTheOneBefore) {
    openWound(*this, Task::Swab);
    scribble(*this, Task::Swab, 0.1f);
    closeOverlay(*this);
    events.clear();

    openWound(*this, Task::Swab);
    move(grabRubbingTool(*this, Task::Swab) + Vec2{0.5f, 0});
    EXPECT_EQ(probesWiped(), 0);
}

TEST_F(WoundCare, EachCutWearsTheBandageChosenForIt) {
    // The plasters on the patient are long; those of the cleaned cuts square.
    const std::array<std::tuple<Task, int, std::string_view, bool>, 4> choices{{
        {Task::Bandages, 12, "P2_SantaBanded12.png", true},
        {Task::Swab, 7, "P2_OnbodyBande7.png", false},
        {Task::Bandages, 2, "P2_SantaBanded2.png", false},
        {Task::Swab, 3, "P2_OnbodyBande3.png", false},
    }};
    for (const auto& [task, design, bandage, isUpright] : choices) {
        const Vec2 cut = woundsLeft(*this, task).at(0);
        events.clear();
        treatWound(*this, task, design);
        const Rect box = look(bandage).box;
        EXPECT_THAT(box.centre(), IsNear(cut, 15));
        EXPECT_EQ(box.height() > box.width(), isUpright) << bandage;
        EXPECT_EQ(timesPlayed("Tape apply.mp3"), task == Task::Bandages ? 2 : 1);  // on touching, on sticking
    }

    // Without a choice the last one is not used again, and a cleaned cut has to be cleaned once more.
    openWound(*this, Task::Bandages);
    closeOverlay(*this);
    openWound(*this, Task::Swab);
    scribble(*this, Task::Swab);
    wait(2.2);
    ASSERT_TRUE(sees("P2_BandadePop1.png"));
    closeOverlay(*this);
    EXPECT_TRUE(sees("P2_CutInjury3.png") && sees("P2_CutInjury6.png"));
    EXPECT_EQ(tasksCounted(), 0);
    treatWound(*this, Task::Swab);
    EXPECT_EQ(tasksCounted(), 1);
}

TEST_F(WoundCare, SantaFlinchesAtThePluckerButNotAtABandageAndEndsUpCheerful) {
    const auto mood = [this] { return look("5Santa.json").animation; };
    for (const auto& [task, reaction] :
         {std::pair{Task::Thorns, "Apply_Blood_Pressure_Monitor"}, {Task::Bandages, "Idle_EB"}}) {
        EXPECT_THAT(mood(), HasSubstr("Sad"));
        Skeleton& santa = patient();
        Bone& face = *santa.findBone("Face_Devloper");
        const Vec2 facing = face.worldPosition();
        down(centreOf(toolOf(task)));
        EXPECT_EQ(mood(), reaction);

        // His face turns towards a finger level with it, a little off to the side.
        move(santa.toWindow().apply(facing + Vec2{250, 0}));
        EXPECT_THAT(face.local.position, IsNear(Vec2{-500, -12.5f}, 0.01));
        up(kEmptyWall);
        EXPECT_EQ(face.local.position, face.setup().position);
        wait(6);
    }

    finishWoundCare(*this);
    for (int second = 0; second < 20; ++second) {
        wait(1);
        ASSERT_THAT(mood(), Not(HasSubstr("Sad")));
    }
}

TEST_F(WoundCare, IdlingDoesNotPileUpAnimations) {
    wait(30);
    std::vector<std::size_t> waiting;
    director().runningScene()->forEachInDrawingOrder([&](Node& node) {
        if (auto* skeleton = dynamic_cast<Skeleton*>(&node))
            waiting.push_back(skeleton->waitingOn(pellinwick::Patient::kTrack));
    });
    EXPECT_THAT(waiting, ElementsAre(Le(2), Le(2)));
}

class WoundCarePicture : public WoundCareOn<GlGameTest> {};

TEST_F(WoundCarePicture, WipingUncoversTreatedSkinUnderTheTipAndNowhereElse) {
    constexpr Vec2 kWiped{440, 575};
    constexpr Vec2 kUntouched{440, 400};
    constexpr Vec2 kOffTheLens{150, 575};
    for (const Task task : {Task::Ointment, Task::Swab}) {
        // The tool is held clear of the wound for each look.
        const auto openAndLook = [&] {
            openWound(*this, task);
            up(grabRubbingTool(*this, task));  // ends the demonstration, and puts it above the wound
            grabRubbingTool(*this, task);
            move({20, 700});
            move(fingerFor(task, kOffTheLens));
            return screenshot();
        };
        const Image before = openAndLook();
        move(fingerFor(task, kWiped + Vec2{60, 0}));  // a single jump across the spot
        move(fingerFor(task, kOffTheLens));
        const Image after = screenshot();
        EXPECT_THAT(pixelOf(after, kWiped), Not(IsColor(pixelOf(before, kWiped), 30)));
        EXPECT_EQ(pixelOf(after, kUntouched), pixelOf(before, kUntouched));
        up(kOffTheLens);
        closeOverlay(*this);

        EXPECT_EQ(pixelOf(openAndLook(), kWiped), pixelOf(before, kWiped));
        up(kOffTheLens);
        closeOverlay(*this);
    }
}

}  // namespace
}  // namespace woundcare
