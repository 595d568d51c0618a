/*
 * Plays through the studio's bar and its two popups, and checks what choosing a tool, colour, size
 * or sticker does to the pictures, sounds and input. The StudioEntry tests start at the moment the
 * studio is built and measure from builtAt, while Choosing waits until the studio is ready, with
 * the tools popup open and the event list empty. From there the tests act through shared moves
 * such as choosePen and openTools, then read positions, tints and sound counts. Many checks come
 * in pairs just before and just after a moment, so a delay that grows or shrinks fails either way.
 */
#include "tests/Classes/studio/StudioTest.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;

namespace {

// Sounds are compared by their whole names, so these strings must match the names letter for
// letter.
constexpr std::string_view kFunLine = "It's time to have some fun,you can draw whatever you like.mp3";
constexpr std::string_view kColourLine = "Choose your favorite color.mp3";
constexpr std::string_view kStickerLine = "Choose a lovely sticker.mp3";
constexpr std::string_view kPraise = "HO HO HO,Hope you'r having fun.mp3";
constexpr std::string_view kKnob = "Paint_SliderButton.png";

using StudioEntry = StudioTest;

class Choosing : public StudioTest {
protected:
    Choosing() {
        waitForStudio(*this);
        // Forgets the sounds of the entry, among them the popup's sound and the first spoken line,
        // so that the tests can count from zero.
        events.clear();
    }

    float knobX() { return centreOf(kKnob).x; }

    // The numbers of the open grid's cells whose size changes.
    std::vector<int> pulsingCells() {
        // Three looks 0.05 s apart are needed because a pulsing cell can have the same size at two
        // moments, once growing and once shrinking.
        const auto before = inSight("paint_xommonThumb.png");
        wait(0.05);
        const auto after = inSight("paint_xommonThumb.png");
        wait(0.05);
        const auto later = inSight("paint_xommonThumb.png");
        // The looks are matched up by index, which means something only while all three have the
        // same number of cells.
        if (after.size() != before.size() || later.size() != before.size())
            throw std::runtime_error("the grid changed while its cells were watched");
        std::vector<int> cells;
        for (std::size_t i = 0; i < before.size(); ++i) {
            // Cells are numbered from 1, so index 6 is reported as 7, the number that chooseColour
            // takes.
            if (before[i].box != after[i].box || before[i].box != later[i].box)
                cells.push_back(static_cast<int>(i) + 1);
        }
        return cells;
    }

    // Of every copy of the picture, in drawing order.
    static std::vector<Color> tintsOf(std::string_view image) {
        std::vector<Color> tints;
        // This walks the living sprites rather than those in sight, so the swatches and buttons of
        // a tool whose grid is hidden are found too.
        for (const Sprite* sprite : nodesOf<Sprite>()) {
            if (sprite->image() == image) tints.push_back(sprite->tint());
        }
        return tints;
    }
};

class GermanStudio : public StudioTest {
protected:
    // Unlike Choosing, this does not wait for the studio, so the test has to do that first.
    GermanStudio() : StudioTest(false, "de") {}
};

}  // namespace

TEST_F(StudioEntry,
       TheBarComesFirstWithItsSoundAndTheToolsASecondLaterWithTheirLinesAndNothingAnswersBefore) {
    // The bar is due 0.25 s after the studio is built, and the tools a second after it, which
    // gives the 1.25 s further down.
    eitherSideOf(
        builtAt + 0.25, [&] { EXPECT_FALSE(sees(kStudioBar)); },
        [&] {
            EXPECT_THAT(soundsPlaying(), ElementsAre("Tool Entry & Exit 1.mp3"));
            EXPECT_THAT(logLines(), ElementsAre("Goto Paint View"));
            EXPECT_THAT(placeOf(*this, BarButton::Tools), IsNear(Vec2{191, 76.8f}, 0.1));
            // The pencil is drawn in parts.
            for (const auto& [icon, part] : {std::pair{"Paint_PencilThumb1.png", "Paint_PencilThumb"},
                                             {"paint_stickerThumb1.png", "paint_stickerThumb1.png"},
                                             {"paint_bottomthumb3.png", "paint_bottomthumb3.png"}})
                EXPECT_THAT(topmostAt(centreOf(icon)), testing::StartsWith(part));
        });

    // These two taps and the back key come too early. The complete list of sounds at the end has
    // no tap sound in it, which proves that the taps went unheard.
    tap(placeOf(*this, BarButton::Stickers));
    tap("next.png");
    waitTill(builtAt + 1 - kMargin);
    pressBack();  // just before the key wakes
    eitherSideOf(
        builtAt + 1.25,
        [&] {
            EXPECT_FALSE(seesToolPopup(*this));
            EXPECT_THAT(soundsPlayed(), Contains("It's Painting Time.mp3").Times(0));
        },
        [&] {
            EXPECT_TRUE(seesToolPopup(*this));
            // The order is left open, but the list is complete, so a further sound would fail the
            // test.
            EXPECT_THAT(soundsPlayed(),
                        testing::UnorderedElementsAre("Tool Entry & Exit 1.mp3", "It's Painting Time.mp3",
                                                      kFunLine, "pop up open.mp3"));
        });
}

TEST_F(StudioEntry, TheBarsSoundSilencesWhatTheLevelBeneathWasStillPlaying) {
    engine::audio().playEffect("You were a great friend to help me,Merry Christmas.mp3", true);
    // Comparing the whole list checks two things at once: the bar's sound has begun and the
    // level's line has stopped.
    expectFrom(
        builtAt + 0.25,
        [&] { return soundsPlaying() == std::vector<std::string>{"Tool Entry & Exit 1.mp3"}; },
        "the bar's sound alone");
}

TEST_F(StudioEntry, TheBackKeyWakesASecondAfterTheStudioIsLaid) {
    waitTill(builtAt + 0.25 + kMargin);  // in the paint view, where a heard back key hides the bar
    eitherSideOf(
        builtAt + 1,
        [&] {
            pressBack();
            // If this early press were heard, it would hide the bar, and the later press would
            // have nothing left to show.
            EXPECT_TRUE(sees(kStudioBar)) << "the back key was heard before it woke";
        },
        [&] {
            pressBack();
            EXPECT_FALSE(sees(kStudioBar)) << "the back key was still asleep";
        });
}

TEST_F(GermanStudio, TitlesAreTranslated) {
    waitForStudio(*this);
    choosePen(*this, Pen::Chalk);
    EXPECT_THAT(textsInSight(), ElementsAre("Kreide"));
    pressBar(*this, BarButton::Stickers);
    EXPECT_THAT(textsInSight(), ElementsAre("STICKER"));
}

TEST_F(Choosing, EachToolShowsItsNameAndItsColoursStandsOutAndGoesOnTheBar) {
    struct Case {
        Pen pen;
        std::string_view title;
        std::string_view button;
        std::string_view lastSwatch;
    };
    // The last swatch stands for the tool's whole grid of colours: when that picture is in sight,
    // so is the grid.
    const std::array cases{
        Case{Pen::Pencil, "Pencil", "Paint_PencilThumb1.png", "Paint_pencil_Thumb.png"},
        Case{Pen::Highlighter, "Highlighter", "Paint_GlitterThumb1.png", "Paint_sketch_thumb.png"},
        Case{Pen::Chalk, "Chalk", "Paint_ChalkThumb1.png", "Paint_chalkthumb.png"},
        Case{Pen::TwoColour, "Two-color Pen", "Paint_SketchpenThumb2.png", "TwoColor_Color_24.png"},
        Case{Pen::Rainbow, "Color Pen", "Main_Button_RainbowPen5.png", "RainbowPen_pen.png"},
    };
    for (const Case& chosen : cases) {
        choosePen(*this, chosen.pen);
        EXPECT_THAT(textsInSight(), ElementsAre(chosen.title));
        EXPECT_THAT(centreOf("Paint_buttons_back2.png"), IsNear(centreOf(chosen.button), 0.1));
        // The rainbow pen has a single swatch in the middle, while the other grids end at the
        // lower right.
        EXPECT_THAT(centreOf(chosen.lastSwatch),
                    IsNear(chosen.pen == Pen::Rainbow ? Vec2{384, 532} : Vec2{663, 392}, 0.1));
        // The tools not chosen are checked as well, so a grid or a large button left over from the
        // previous round is caught.
        for (const Case& each : cases) {
            const bool isChosen = each.pen == chosen.pen;
            EXPECT_EQ(sees(each.lastSwatch), isChosen) << each.title;
            if (isChosen) {
                EXPECT_EQ(topmostAt(centreOf(each.lastSwatch)), each.lastSwatch);
            }
            // The chosen tool appears twice, in the popup and on the bar; the others appear in the
            // popup alone.
            EXPECT_EQ(inSight(each.button).size(), isChosen ? 2u : 1u) << each.title;
            // An unchosen button is drawn at 0.8 of the size: 120 times 0.8 is 96.
            EXPECT_NEAR(look(each.button).box.width(), isChosen ? 120 : 96, 0.1) << each.title;
        }
    }
}

TEST_F(Choosing, ThePencilHighlighterAndChalkShowTheSameTwentyFourColours) {
    const std::vector<Color> pencil = tintsOf("Paint_pencil_Thumb.png");
    ASSERT_EQ(pencil.size(), 24u);
    // A count of 1 for every tint proves that the 24 colours are all different. The vector
    // comparisons below then cover their order too.
    for (const Color colour : pencil) EXPECT_EQ(std::ranges::count(pencil, colour), 1);
    EXPECT_EQ(tintsOf("Paint_sketch_thumb.png"), pencil);
    EXPECT_EQ(tintsOf("Paint_chalkthumb.png"), pencil);
}

TEST_F(Choosing, EachToolRemembersItsColourAndItsSize) {
    dragSizeKnob(*this, 305);
    chooseColour(*this, 7);
    chooseBrush(*this, Pen::TwoColour, 24);
    // Two copies of each coloured part are alive, and both must carry the tint. The two-colour pen
    // has one part for each of its colours, and the chalk, never touched, stays black.
    EXPECT_THAT(tintsOf("Paint_PencilThumb3.png"), ElementsAre(Color{57, 118, 255}, Color{57, 118, 255}));
    EXPECT_THAT(tintsOf("Paint_SketchpenThumb3.png"), ElementsAre(Color{224, 255, 17}, Color{224, 255, 17}));
    EXPECT_THAT(tintsOf("Paint_SketchpenThumb4.png"), ElementsAre(Color{158, 62, 210}, Color{158, 62, 210}));
    EXPECT_THAT(tintsOf("Paint_ChalkThumb2.png"), ElementsAre(kBlack, kBlack));

    openTools(*this);
    EXPECT_THAT(pulsingCells(), ElementsAre(24));
    // The knob was dragged to 305 for the pencil, so the two-colour pen must still have it at the
    // starting place, 145.
    EXPECT_FLOAT_EQ(knobX(), 145);
    const float thin = look("Paint_SliderBrush.png").box.width();
    choosePen(*this, Pen::Pencil);
    EXPECT_THAT(pulsingCells(), ElementsAre(7));
    EXPECT_FLOAT_EQ(knobX(), 305);
    // The preview's width follows the brush size, which is 0.5 with the knob at 305 and 0.22 at
    // 145, a ratio of about 2.27.
    EXPECT_NEAR(look("Paint_SliderBrush.png").box.width() / thin, 0.5 / 0.22, 0.01);
}

TEST_F(Choosing, TheKnobMustBeGrabbedWithOneClickAndStaysOnItsTrack) {
    const float y = centreOf(kKnob).y;
    // The finger goes down away from the knob, which is at 145, so sliding on must not carry it
    // along.
    drag({300, y}, {400, y});
    EXPECT_FLOAT_EQ(knobX(), 145);
    down({145, y});
    // The track runs from 139 to 545, and a finger beyond it is ignored rather than clamped: at
    // 138 the knob stays at 545 instead of jumping to 139.
    for (const auto& [fingerX, x] :
         {std::pair{545.0f, 545.0f}, {546.0f, 545.0f}, {138.0f, 545.0f}, {139.0f, 139.0f}}) {
        // The finger is far above the track here, which shows that only its x counts once the knob
        // is held.
        move({fingerX, 900});
        EXPECT_FLOAT_EQ(knobX(), x);
    }
    EXPECT_THAT(soundsPlayed(), ElementsAre("Tap Button.mp3"));
}

TEST_F(Choosing, TheBackKeyLetsGoOfTheKnob) {
    down(centreOf(kKnob));
    // The popup closes while the finger is still down. A knob still held after that would follow
    // the drag below from 145 to 400.
    pressBack();
    up({145, 240});
    waitForPopupToGo(*this);
    openTools(*this);
    drag({300, 950}, {400, 950});
    EXPECT_FLOAT_EQ(knobX(), 145);
}

TEST_F(Choosing, ColoursSpinInOnlyForANewToolAndAQuickPickLeavesThemUpright) {
    tap(placeOf(*this, Pen::Highlighter));
    // A cell that spins in starts almost edge-on, so it is narrow at first; at rest it is 100
    // wide, as checked below.
    EXPECT_LT(look("paint_xommonThumb.png").box.width(), 20);
    wait(0.22);  // the colours are still spinning in
    // Picking in the middle of the spin must not freeze the cells half turned, which the full
    // width after reopening confirms.
    chooseColour(*this, 3);
    openTools(*this);
    tap(placeOf(*this, Pen::Highlighter));
    EXPECT_NEAR(look("paint_xommonThumb.png").box.width(), 100, 0.1);
    EXPECT_THAT(pulsingCells(), ElementsAre(3));
}

TEST_F(Choosing, AChalkColourLightsUpUnderTheFinger) {
    choosePen(*this, Pen::Chalk);
    down(gridCell(*this, 2));
    move(gridCell(*this, 9));
    ASSERT_EQ(inSight("Paint_ThumbBack.png").size(), 1u);
    // This is the centre of cell 9, so the single highlight has left cell 2 and moved along with
    // the finger.
    EXPECT_THAT(centreOf("Paint_ThumbBack.png"), IsNear(Vec2{333, 584}, 0.1));
    up(gridCell(*this, 9));
    EXPECT_FALSE(sees("Paint_ThumbBack.png"));
}

TEST_F(Choosing, EachPopupSpringsUpWithItsSoundAndStandsStillHalfASecondLater) {
    for (const auto& [button, board] : {std::pair{BarButton::Stickers, "paint_stickerPopup.png"},
                                        std::pair{BarButton::Tools, "psint_Pencil-popup.png"}}) {
        pressBar(*this, button);
        waitUntil("the popup's sound", [&] { return timesHeard("pop up open.mp3") > 0; });
        const double opened = lastHeard("pop up open.mp3");
        const auto isMoving = [&] {
            const Rect before = look(board).box;
            // Each call steps one frame itself, so movement is judged by comparing two
            // neighbouring frames.
            frame();
            return look(board).box != before;
        };
        expectFrom(
            opened + 0.5, [&] { return !isMoving(); }, std::string(board) + " at rest");
        // Without this the next round would find the sound of this popup and measure from the
        // wrong moment.
        events.clear();
    }
}

TEST_F(Choosing, APopupClosesInASecondWithItsSoundHalfwayAndTakesNoPickOrCloseWhileItMoves) {
    // The time is taken before the tap, since the closing sound and the disappearance are both
    // counted from the press.
    const double closed = time();
    tap("Close-Button.png");
    expectFrom(
        closed + 0.57, [&] { return timesHeard("pop up close.mp3") == 1; }, "the closing sound");
    expectFrom(
        closed + 1, [&] { return !seesToolPopup(*this); }, "the tools gone");
    EXPECT_THAT(soundsPlayed(), ElementsAre("Tap Button.mp3", "pop up close.mp3"));

    for (const BarButton button : {BarButton::Tools, BarButton::Stickers}) {
        pressBar(*this, button);
        // Both taps land while the popup is still rising. The pulse staying on cell 1 shows that
        // cell 5 was not taken, and the popup settling shows that the close was ignored.
        tap(gridCell(*this, 5));
        tap("Close-Button.png");
        waitForPopupToSettle(*this);
        EXPECT_THAT(pulsingCells(), ElementsAre(1));
        closeStudioPopup(*this);
    }
}

TEST_F(Choosing, TheBarWaitsAfterTheCloseButtonAndAnEarlierCloseLeavesTheNextPopupAlone) {
    const double closed = time();
    tap("Close-Button.png");
    const auto pressTools = [&] { tap(placeOf(*this, BarButton::Tools)); };
    eitherSideOf(
        closed + 1.3,
        [&] {
            pressTools();
            EXPECT_FALSE(seesToolPopup(*this)) << "the bar answered before its pause after a close was over";
        },
        [&] {
            pressTools();
            EXPECT_TRUE(seesToolPopup(*this)) << "the bar was still deaf 1.3 s after a close";
        });

    waitForPopupToSettle(*this);
    // This close is still running when the tools open again below. If its end reached the new
    // popup, the knob could not be dragged to 300.
    tap("Close-Button.png");
    chooseColour(*this, 5);  // too late to count, but it frees the bar early
    openTools(*this);
    dragSizeKnob(*this, 300);
    EXPECT_FLOAT_EQ(knobX(), 300);
}

TEST_F(Choosing, EachHintIsSpokenOnceAndThePraiseOnlyWhenTheVoiceIsFree) {
    choosePen(*this, Pen::Chalk);
    // The colour hint is not spoken this soon after the entry, but it is not lost either: the
    // count reaches one by the end.
    EXPECT_EQ(timesHeard(kColourLine), 0);
    for (int round = 0; round < 2; ++round) {
        wait(11);
        chooseBrush(*this, Pen::Chalk);
        wait(1);
        chooseSticker(*this, 2);
    }
    // The first line was already spoken during the entry, before the fixture emptied the events,
    // and must not come again.
    EXPECT_EQ(timesHeard(kFunLine), 0);
    EXPECT_EQ(timesHeard(kColourLine), 1);
    EXPECT_EQ(timesHeard(kStickerLine), 1);
    EXPECT_EQ(timesHeard(kPraise), 1) << "the first sticker came while its hint was being spoken";
}

TEST_F(Choosing, TheEraserSpeaksOneOfTwoLinesWheneverTheVoiceIsFree) {
    for (int round = 0; round < 12; ++round) {
        wait(3);
        chooseEraser(*this);
        // The second choice comes while the first one's line is being spoken and must add nothing,
        // so 12 rounds give 12 lines and not 24.
        chooseEraser(*this);
    }
    EXPECT_EQ(timesHeard("Eraser.mp3") + timesHeard("Use the eraser if you wish.mp3"), 12);
    // If one of the two lines were never used, this count would be 0 or 12.
    EXPECT_THAT(timesHeard("Eraser.mp3"), testing::AllOf(testing::Gt(0), testing::Lt(12)));
}

TEST_F(Choosing, EveryButtonAnswersWithOneTap) {
    struct Step {
        const char* button;
        std::function<void()> press;
    };
    // After a close button the bar sleeps a moment, and the stickers' move taps until it answers; after a
    // pick it is awake as soon as the popup has gone, so there one tap must do.
    const auto stickers = [&] { openStickers(*this); };
    const auto tapBar = [&](BarButton button) {
        tap(placeOf(*this, button));
        // The steps that follow pick a pen or press the close button, which a moving popup would
        // ignore.
        if (button == BarButton::Tools && seesToolPopup(*this)) waitForPopupToSettle(*this);
    };
    // The order matters, because each step starts from the popup and the bar that the step before
    // it left behind.
    const std::array steps{
        Step{"a pen", [&] { choosePen(*this, Pen::Highlighter); }},
        Step{"a colour", [&] { chooseColour(*this, 3); }},
        Step{"the tools", [&] { tapBar(BarButton::Tools); }},
        Step{"the rainbow pen", [&] { choosePen(*this, Pen::Rainbow); }},
        Step{"its colour", [&] { chooseColour(*this, 1); }},
        Step{"the tools again", [&] { tapBar(BarButton::Tools); }},
        Step{"their close button", [&] { closeStudioPopup(*this); }},
        Step{"the stickers", stickers},
        Step{"their close button", [&] { closeStudioPopup(*this); }},
        Step{"the stickers again", stickers},
        Step{"a sticker", [&] { pickCell(*this, 2); }},
        Step{"the eraser", [&] { tapBar(BarButton::Eraser); }},
        Step{"the menu", [&] { tap("menu.png"); }},
    };
    for (const auto& [button, press] : steps) {
        // Emptying the events makes the count below belong to this step alone.
        events.clear();
        press();
        EXPECT_EQ(timesHeard("Tap Button.mp3"), 1) << button;
    }
}

TEST_F(Choosing, AStickerOrTheEraserPutsThePenOnTheBarAsideAndTheToolsTakeItUpAgain) {
    const auto penOnBar = [&] {
        const Vec2 bar = placeOf(*this, BarButton::Tools);
        for (const replay::Sight& pencil : inSight("Paint_PencilThumb1.png")) {
            // With the tools open there is a second pencil in the popup, so the right one is
            // picked by the bar's place lying inside its box.
            if (pencil.box.contains(bar)) return pencil.box.width();
        }
        throw std::runtime_error("no pencil is on the bar");
    };
    closeStudioPopup(*this);
    const float inHand = penOnBar();
    chooseSticker(*this, 2);
    EXPECT_NEAR(penOnBar() / inHand, 0.8, 0.01);
    openTools(*this);
    EXPECT_NEAR(penOnBar() / inHand, 1, 0.01);
    chooseEraser(*this);
    EXPECT_NEAR(penOnBar() / inHand, 0.8, 0.01);
}

TEST_F(Choosing, TheBackKeyDoesNotSilenceTheVoiceForGood) {
    // The back key stops the sounds that are playing. A hint asked for afterwards must still be
    // spoken.
    pressBack();
    chooseSticker(*this, 2);
    EXPECT_THAT(soundsPlayed(), Contains(kStickerLine));
}

TEST_F(Choosing, AStrokeHidesTheButtonsAndRepeatsItsSoundUntilTheFingerLiftsWhichIsLoggedAndShowsThemAgain) {
    struct Case {
        const char* sound;
        double gate;
        int repeats;  // watched over so many gates that a slower pace adds up to more than the margin
    };
    chooseBrush(*this, Pen::Chalk);
    for (const auto& [sound, gate, repeats] :
         {Case{"Color Pencil.mp3", 2.85, 3}, Case{"Eraser_Sfx.mp3", 0.7, 4}}) {
        const auto buttonsInSight = [&] {
            return std::ranges::count_if(
                std::array<std::string_view, 6>{kStudioBar, "Paint_ChalkThumb1.png",
                                                "paint_stickerThumb1.png", "paint_bottomthumb3.png",
                                                "menu.png", "next.png"},
                [&](std::string_view image) { return sees(image); });
        };
        // The counts below cover one stroke at a time: the chalk first, then the eraser chosen at
        // the end of the first round.
        events.clear();
        down({300, 500});
        const double start = time();
        const auto rubUntil = [&](double moment) {
            while (time() < moment) move({301, 500});
        };
        // The finger never rests, so this pair cannot wait as `eitherSideOf` does. Each repeat comes with the
        // first move after its gate, at most a frame late.
        const double lastRepeat = start + gate * repeats;
        rubUntil(lastRepeat - kMargin);
        // The sound plays at touch-down and again at each gate. For the eraser that is 0, 0.7, 1.4
        // and 2.1 s, so 4 plays before 2.8 s and the fifth right after it.
        EXPECT_EQ(timesHeard(sound), repeats);
        rubUntil(lastRepeat + kMargin);
        EXPECT_EQ(timesHeard(sound), repeats + 1);
        EXPECT_EQ(buttonsInSight(), 0);
        const auto playing = [&] { return std::ranges::count(soundsPlaying(), sound); };
        // Earlier repeats may still be ringing out, so the number is noted and lifting the finger
        // must lower it by exactly one.
        const long playingWhileDown = playing();
        EXPECT_GE(playingWhileDown, 1);
        up({301, 500});
        EXPECT_EQ(playing(), playingWhileDown - 1) << "the last one stops";
        EXPECT_THAT(logLines(), ElementsAre("Vec2(POSX*301,POSY*500)"));
        EXPECT_EQ(buttonsInSight(), 6);
        drag({300, 500}, {310, 500});
        EXPECT_EQ(timesHeard(sound), repeats + 2);
        wait(3);
        chooseEraser(*this);
    }
}
