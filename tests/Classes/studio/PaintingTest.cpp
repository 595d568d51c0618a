/*
 * Paints with each tool and reads the window's pixels back to check width, colour, layering and
 * what is left untouched. The fixture waits for a ready studio with the tools popup open; its
 * helpers draw a line in a single move, count the pixels near a colour and compare two pictures. A
 * typical test chooses a brush, draws across x = 350 and measures there, so lines must lie far
 * enough apart not to enter each other's samples. Where stickers are involved, the expected pixels
 * come from a reference texture painted on the same level colour.
 */
#include "tests/Classes/studio/StudioTest.h"

using namespace engine;
using testing::AllOf;
using testing::Ge;
using testing::Le;

namespace {

constexpr Color kBrick{198, 35, 0};  // colour 4, and its second colour
// The outer stroke of the two-colour pen's colour 4, whose inner line is the brick above.
constexpr Color kLemon{252, 254, 0};
constexpr Color kSky{57, 118, 255};  // colour 7

class Painting : public StudioTest {
protected:
    Painting() : StudioTest(true) { waitForStudio(*this); }

    // In a single move.
    void line(Vec2 from, Vec2 to) {
        down(from);
        move(to);
        up(to);
    }
    void lineAcross(float y) { line({100, y}, {600, y}); }

    Color pixelAt(Vec2 point) { return pixelOf(screenshot(), point); }

    // How many pixels of the area are mostly of this colour.
    static int count(const Image& image, const Rect& area, Color colour, int tolerance = 50) {
        int found = 0;
        // Samples are taken at pixel centres, so the area's lower and left edges are included and
        // the other two are not: from 350 to 351 is one column, at 350.5.
        for (float y = area.bottom + 0.5f; y < area.top; ++y) {
            for (float x = area.left + 0.5f; x < area.right; ++x)
                found += testing::Value(pixelOf(image, {x, y}), IsColor(colour, tolerance));
        }
        return found;
    }
    // Counts in a single column at x = 350, up to 80 above and below the line, so other paint of
    // the same colour must stay out of that strip.
    int thickness(float y, Color colour) { return count(screenshot(), {350, y - 80, 351, y + 80}, colour); }

    // How many pixels differ between two pictures of the window.
    static int changed(const Image& before, const Image& after) {
        int found = 0;
        // Pixels are matched by index, so both pictures must have the same size.
        for (std::size_t i = 0; i < before.pixels.size(); ++i) found += before.pixels[i] != after.pixels[i];
        return found;
    }
};

auto Between(int low, int high) {
    return AllOf(Ge(low), Le(high));
}

}  // namespace

TEST_F(Painting, ThePencilStartsThinAndBlackAndTheSliderWidensIt) {
    closeStudioPopup(*this);
    paintLine(*this, {100, 850}, {600, 850});
    // The starting size is 0.22, and 0.22 times the 48 of the dab is about 10.6.
    EXPECT_THAT(thickness(850, kBlack), Between(9, 11));

    // The dab is 48 wide, and its size jumps past x = 450.
    for (float y = 700; const auto& [knobX, width] : {std::pair{450.0f, 35}, {451.0f, 50}, {545.0f, 57}}) {
        openTools(*this);
        dragSizeKnob(*this, knobX);
        chooseColour(*this, 7);
        lineAcross(y);
        EXPECT_THAT(thickness(y, kSky), Between(width - 3, width + 1)) << knobX;
        EXPECT_EQ(pixelAt({350, y}), kSky);
        y -= 170;
    }
}

TEST_F(Painting, ChalkLetsTheLevelShowThrough) {
    chooseBrush(*this, Pen::Chalk, 7);
    lineAcross(500);
    const Image picture = screenshot();
    constexpr Rect kCore{150, 496, 550, 504};  // 3,200 pixels, all of which the pencil would cover
    // Between a quarter and about 84 percent of the core is covered, so the chalk neither fails to
    // paint nor paints solid.
    EXPECT_THAT(count(picture, kCore, kSky), Between(800, 2700));
    EXPECT_EQ(count(picture, {150, 512, 550, 530}, kSky), 0);
}

TEST_F(Painting, InnerLinesStayOverTheirOuterStrokeUntilTheColourChanges) {
    struct Case {
        Pen pen;
        float y;
        Color inner;
        Color outer;
    };
    for (const auto& [pen, y, inner, outer] :
         {Case{Pen::Highlighter, 750, kWhite, kBrick}, Case{Pen::TwoColour, 400, kBrick, kLemon}}) {
        chooseBrush(*this, pen, 4);
        lineAcross(y);
        line({200, y - 50}, {200, y + 50});
        EXPECT_THAT(thickness(y, inner), Between(4, 5));
        EXPECT_THAT(thickness(y, outer), Between(8, 16));
        // This point is 5 from the middle of the second line, outside its thin inner part. The
        // first line's inner colour still shows, so the new outer stroke went beneath it.
        EXPECT_EQ(pixelAt({205, y}), inner) << "beside the crossing";

        openTools(*this);
        // Choosing a colour ends the layering, even when it is the same one. The next outer stroke
        // therefore covers the inner line where they cross.
        chooseColour(*this, 4);
        line({500, y - 50}, {500, y + 50});
        EXPECT_THAT(pixelAt({504, y}), IsColor(outer, 10));
        EXPECT_EQ(pixelAt({350, y}), inner);
    }
}

TEST_F(Painting, TheTwoColourPensInnerLineWidensWithTheSize) {
    chooseBrush(*this, Pen::TwoColour, 4);
    openTools(*this);
    dragSizeKnob(*this, 545);
    closeStudioPopup(*this);
    paintLine(*this, {100, 570}, {600, 570});
    // That is 0.69 times 48, about 33.
    EXPECT_THAT(thickness(570, kBrick), Between(30, 34));  // (1.19 - 0.5) times 48
}

// The two-colour pen's lines lie on canvases of their own above the painting until they are flattened into
// it.
TEST_F(Painting, AStickerLandsOnTopOfATwoColourLineAndAPencilLineOnTopOfTheSticker) {
    chooseBrush(*this, Pen::TwoColour, 4);
    lineAcross(570);
    // The sticker is drawn alone on the level's colour to learn what its pixel looks like without
    // any paint beneath.
    auto* reference = make<RenderTexture>(kDesignSize);
    reference->clear(kLevel);
    reference->paint({pellinwick::createSprite(reference, "Paint_Stickers8.png", {450, 570})});
    const Color sticker = pixelOf(reference->toImage(), {450, 570});
    // These two guards keep the later comparison meaningful: the sticker's pixel must differ both
    // from the bare level and from the line already there.
    ASSERT_NE(sticker, kLevel);
    ASSERT_NE(pixelAt({450, 570}), sticker);

    chooseSticker(*this, 8);
    tap(Vec2{450, 570});
    EXPECT_EQ(pixelAt({450, 570}), sticker);

    chooseBrush(*this, Pen::Pencil, 7);
    line({450, 500}, {450, 650});
    EXPECT_EQ(pixelAt({450, 570}), kSky);
}

TEST_F(Painting, TheRainbowGoesOnWhereItStopped) {
    chooseBrush(*this, Pen::Rainbow);
    for (float y = 850; const Color corner : {Color{255, 0, 255},
                                              {0, 0, 255},
                                              {0, 255, 255},
                                              {0, 255, 0},
                                              {255, 255, 0},
                                              {255, 0, 0},
                                              {255, 0, 255}}) {
        line({100, y}, {354, y});  // 255 stamps
        EXPECT_EQ(pixelAt({354, y}), corner) << y;
        if (y == 850) {
            // Later stamps cover earlier ones. With a brush about 10.6 wide, the last stamp to
            // reach x = 222 is centred on 227, and as the 128th it has a blue of 128.
            EXPECT_THAT(pixelAt({222, y}), IsColor(Color{255, 0, 128}, 2));
            // Painting with another pen in between must not move the rainbow on or start it again;
            // the next line has to end exactly on the second corner.
            chooseBrush(*this, Pen::Chalk);
            lineAcross(250);
            chooseBrush(*this, Pen::Rainbow);
        }
        y -= 50;
    }
}

TEST_F(Painting, AMoveMakesAStampAPointAndAFingerThatStaysMakesOne) {
    chooseBrush(*this, Pen::Rainbow);  // its blue counts the stamps
    for (float y = 800; const auto& [length, stampsSoFar] : {std::pair{0.0f, 1}, {0.5f, 2}, {3.9f, 6}}) {
        // A line of length 0 makes 1 stamp, 0.5 makes 1 more and 3.9 makes 4 more, so the running
        // total is 1, 2 and 6.
        line({300, y}, {300 + length, y});
        EXPECT_EQ(pixelAt({300 + length, y}).b, stampsSoFar);
        EXPECT_EQ(pixelAt({300, y}).r, 255);
        y -= 50;
    }
}

TEST_F(Painting, ALongMoveIsOneDrawAPassAndMakesNoNodes) {
    for (const auto& [pen, passes] : {std::pair{Pen::Rainbow, 1}, {Pen::Chalk, 1}, {Pen::TwoColour, 2}}) {
        chooseBrush(*this, pen);
        down({50, 200});
        const long draws = renderer().drawCalls();
        const int nodes = Node::aliveCount();
        // The move goes straight to the dispatcher because the fixture's own move lets time pass,
        // and a frame's drawing would be counted with it.
        dispatcher().touchMoved(0, {650, 1000});
        // The move is 1,000 long, yet its stamps share one draw, or two for the pen that paints
        // two colours.
        EXPECT_EQ(renderer().drawCalls() - draws, passes);
        EXPECT_EQ(Node::aliveCount(), nodes);
        up({650, 1000});
    }
}

TEST_F(Painting, TheEraserClearsPaintStrokesAndStickersButNotTheLevel) {
    chooseBrush(*this, Pen::Pencil, 7);
    lineAcross(800);
    chooseSticker(*this, 8);
    tap(Vec2{350, 400});
    chooseBrush(*this, Pen::Highlighter, 4);
    lineAcross(650);
    const Image before = screenshot();

    chooseEraser(*this);
    // The eraser goes down x = 350 across all the paint. A point 18 to its side must be cleared,
    // while one 28 away must be untouched.
    line({350, 900}, {350, 250});
    const Image after = screenshot();
    // The pencil line is at 800, the highlighter's inner and outer parts at 650 and 654, and the
    // sticker at 400.
    for (const float y : {800.0f, 650.0f, 654.0f, 400.0f}) {
        // Makes sure there was paint here at all, since a bare level would pass the next check
        // unerased.
        EXPECT_NE(pixelOf(before, {368, y}), kLevel) << y;
        EXPECT_EQ(pixelOf(after, {368, y}), kLevel) << y;
        EXPECT_THAT(pixelOf(after, {378, y}), IsColor(pixelOf(before, {378, y}), 1)) << y;
    }
}

TEST_F(Painting, TheChosenStickerGoesOnTheBarAndEachTapStampsItUnderTheFingerAndMovesPaintNothing) {
    chooseSticker(*this, 23);
    EXPECT_EQ(topmostAt(centreOf("paint_stickerThumb23.png")), "paint_stickerThumb23.png");
    // The touch stamps one sticker at the start, and the move to x = 600 adds none. With the tap
    // below that makes two sounds.
    line({200, 700}, {600, 700});
    tap(Vec2{500, 400});
    EXPECT_EQ(timesHeard("Sparkle For Sticker.mp3"), 2);
    const Image stamped = screenshot();

    auto* reference = make<RenderTexture>(kDesignSize);
    reference->clear(kLevel);
    for (const Vec2 place : {Vec2{200, 700}, Vec2{500, 400}})
        reference->paint({pellinwick::createSprite(reference, "Paint_Stickers23.png", place)});
    const Image expected = reference->toImage();
    for (float y = 250; y < 850; y += 10) {
        for (float x = 50; x < 700; x += 10)
            ASSERT_THAT(pixelOf(stamped, {x, y}), IsColor(pixelOf(expected, {x, y}), 2)) << x << ", " << y;
    }
}

TEST_F(Painting, OpeningTheToolsPutsTheEraserAndTheStickersAway) {
    chooseBrush(*this, Pen::Pencil, 7);
    // The plus turns the lambda into a plain function pointer, giving both entries of the list the
    // same type.
    for (float y = 650; const auto take : {chooseEraser, +[](Child& child) { chooseSticker(child, 8); }}) {
        take(*this);
        openTools(*this);
        closeStudioPopup(*this);
        events.clear();
        paintLine(*this, {100, y}, {600, y});
        tap(Vec2{350, 300});
        // The pencil paints nothing on a tap without a move, so a mark here could come only from a
        // sticker still in hand.
        EXPECT_EQ(pixelAt({350, 300}), kLevel) << y;
        EXPECT_EQ(pixelAt({350, y}), kSky) << y;
        EXPECT_EQ(timesHeard("Sparkle For Sticker.mp3"), 0) << y;
        y -= 100;
    }
}

TEST_F(Painting, PaintLandsUnderTheFingerWithABanner) {
    banner("89");
    wait(0.6);
    chooseBrush(*this, Pen::Pencil, 7);
    lineAcross(300);
    const Image picture = screenshot();
    // Both samples lie 5 inside the ends of the line, where paint shifted or scaled by the banner
    // would miss them.
    EXPECT_EQ(pixelOf(picture, {105, 300}), kSky);
    EXPECT_EQ(pixelOf(picture, {595, 300}), kSky);
}

TEST_F(Painting, NothingIsPaintedUnderAPopupOrOnceThePaintingIsOver) {
    lineAcross(600);
    // Picking a colour starts closing the popup, and the line that follows is drawn while it is
    // still on its way out.
    tap(gridCell(*this, 7));
    line({100, 190}, {600, 900});
    EXPECT_TRUE(sees("menu.png")) << "a line under the popup hides nothing";
    waitForPopupToGo(*this);
    openStickers(*this);
    tap(gridCell(*this, 5));
    tap(Vec2{700, 300});
    waitForPopupToGo(*this);
    // Both lines would have crossed this strip, the slanted one at about y = 545, so all 14,000
    // pixels must still be level.
    EXPECT_EQ(count(screenshot(), {340, 200, 360, 900}, kLevel), 20 * 700);
    EXPECT_THAT(soundsPlayed(), testing::Not(testing::Contains("Sparkle For Sticker.mp3")));

    // Next leaves the painting as it is, whatever is in hand: the sticker above, or in a new studio the
    // pencil or the eraser over a line.
    struct Case {
        const char* inHand;
        std::function<void()> take;
    };
    const auto newStudioWithALine = [&] {
        layStudio();
        waitForStudio(*this);
        chooseBrush(*this, Pen::Pencil, 7);
        lineAcross(700);
        ASSERT_EQ(pixelAt({350, 700}), kSky) << "the line for next to keep was not painted";
    };
    // The sticker's case has to come first, because it uses what was picked above and the other
    // two lay a new studio.
    const std::array cases{
        Case{"the sticker", [] {}},
        Case{"the pencil", newStudioWithALine},
        Case{"the eraser",
             [&] {
                 newStudioWithALine();
                 chooseEraser(*this);
             }},
    };
    for (const auto& [inHand, take] : cases) {
        take();
        const double next = time();
        tap("next.png");
        waitTill(next + 1 + kMargin);  // when input is back
        const Image ended = screenshot();
        events.clear();
        lineAcross(500);
        // This crosses the line at y = 700, so an eraser that still worked would leave a gap.
        line({350, 900}, {350, 250});
        EXPECT_EQ(changed(ended, screenshot()), 0) << inHand;
        EXPECT_THAT(soundsPlayed(), testing::IsEmpty()) << inHand;
    }
    tap("menu.png");
    // The button answers, so input was on and the unchanged picture means that painting really had
    // ended.
    EXPECT_EQ(look("menu.png").opacity, 150) << "input was still off for the strokes";
}

// A swatch is a picture of its own, not tinted from the tables that the pen paints with.
TEST_F(Painting, EachTwoColourSwatchPaintsTheTwoColoursItShows) {
    constexpr int kSwatches = 24;
    choosePen(*this, Pen::TwoColour);
    // Taken before the first pick, while the popup shows all the swatches; the paint is later
    // compared with this picture.
    const Image grid = screenshot();
    for (int swatch = 1; swatch <= kSwatches; ++swatch) {
        const Rect shown = look(pellinwick::getFormatedString("TwoColor_Color_%d.png", swatch)).box;
        chooseColour(*this, swatch);
        // The short lines are laid out four to a row, 160 apart, with 100 between rows: swatch 6
        // has column 1 and row 1 and lands at (290, 400).
        const Vec2 middle{130 + 160.0f * static_cast<float>((swatch - 1) % 4),
                          300 + 100.0f * static_cast<float>((swatch - 1) / 4)};
        line(middle - Vec2{30, 0}, middle + Vec2{30, 0});
        EXPECT_GT(count(grid, shown, pixelAt(middle), 2), 50) << "inner line of " << swatch;
        // The inner line reaches about 2.5 from the middle and the outer stroke about 5, so a
        // point 4 above lies in the outer colour.
        EXPECT_GT(count(grid, shown, pixelAt(middle + Vec2{0, 4}), 2), 50) << "outer stroke of " << swatch;
        if (swatch < kSwatches) openTools(*this);
    }
}
