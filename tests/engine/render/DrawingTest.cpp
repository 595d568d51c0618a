/*
 * Draws small scenes and checks them by pixel colour and by number of draw calls. Window points
 * have y pointing up, while images are read from the top row down, so the tests flip y wherever
 * they index an image directly. addSquare() supplies most of the content, and drawCallsOfAFrame()
 * shows what was batched together or skipped. Several tests check both sides of a shortcut: hidden
 * things cost nothing, yet reappear as soon as something in front of them lets light through.
 */
#include "engine/scene/Label.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/RenderTexture.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};

struct Drawing : GlEngineTest {
    Sprite* addSquare(Node* parent, Color color, Vec2 centre, int side = 100) {
        // Colour and size make up the name, so equal squares use the same picture and can share a
        // texture.
        const std::string name = testing::PrintToString(color) + std::to_string(side);
        addPicture(name, side, side, color);
        auto* sprite = parent->addChild(make<Sprite>(name));
        sprite->setPosition(centre);
        return sprite;
    }

    long drawCallsOfAFrame() {
        // The renderer's count keeps growing, so a frame's share is the difference.
        const long before = renderer().drawCalls();
        engine().draw();
        return renderer().drawCalls() - before;
    }
};

}  // namespace

TEST_F(Drawing, PicturesStandUprightAndTintAndOpacityStayWithTheirNode) {
    addPicture("quarters.png", 2, 2, {kRed, kGreen, kBlue, kWhite});
    auto* sprite = scene->addChild(make<Sprite>("quarters.png"));
    sprite->setPosition({100, 100});
    sprite->setScale(100);
    // Scaled to 200 by 200 around (100, 100), the picture has its first pixel at the upper left.
    EXPECT_EQ(pixelAt({10, 190}), kRed);
    EXPECT_EQ(pixelAt({190, 10}), kWhite);
    sprite->setFlippedX(true);
    EXPECT_EQ(pixelAt({10, 190}), kGreen);

    Sprite* parent = addSquare(scene, kWhite, {500, 500});
    // A child is placed from its parent's lower left corner, here (450, 450), so it lands at (650,
    // 500).
    addSquare(parent, kWhite, {200, 50});
    parent->setColor(kGreen);
    parent->setOpacity(128);
    // Sprites already made must still draw after the cache is emptied.
    textures().clear();
    EXPECT_THAT(pixelAt({500, 500}), IsColor(Color{0, 128, 0}, 1));
    // Still white and opaque: the parent's green and its opacity do not reach the child.
    EXPECT_EQ(pixelAt({650, 500}), kWhite);
}

TEST_F(Drawing, TheThreeBlends) {
    struct Row {
        Blend blend;
        Color overWhite;
    };
    // The stamp is half-opaque red. Over white, Normal leaves red at 255 and halves the rest,
    // EraseByColor takes 128 from red and alpha only, and EraseByAlpha scales all four channels to
    // 127.
    Sprite* stamp = addSquare(scene, {255, 0, 0, 128}, {5, 5});
    auto* canvas = make<RenderTexture>(Size{10, 10});
    for (const Row& row :
         {Row{Blend::Normal, {255, 127, 127, 255}}, Row{Blend::EraseByColor, {127, 255, 255, 127}},
          Row{Blend::EraseByAlpha, {127, 127, 127, 127}}}) {
        // Each blend has to start from plain white, not from the previous result.
        canvas->clear(kWhite);
        stamp->setBlend(row.blend);
        canvas->paint({stamp});
        EXPECT_THAT(canvas->toImage().at(5, 5), IsColor(row.overWhite, 1));
    }
}

TEST_F(Drawing, ANodeIsDrawnIntoATextureWithItsChildrenButWithoutItsParent) {
    auto* elsewhere = make<Layer>();
    // The parent's scale must not count: with it, the red square would shrink to 10 pixels and
    // miss the points checked below.
    elsewhere->setScale(0.1f);
    Sprite* sprite = addSquare(elsewhere, kRed, {50, 150});
    // From the sprite's lower left corner at (0, 100) this is (150, 50), the canvas's lower right
    // quarter. The sprite fills the upper left one.
    addSquare(sprite, kGreen, {150, -50});

    addSquare(scene, kBlue, {400, 400}, 400);
    auto* canvas = scene->addChild(make<RenderTexture>(Size{200, 200}));
    canvas->setPosition({400, 400});
    canvas->paint({sprite});

    EXPECT_EQ(canvas->toImage().at(0, 0), kRed);
    EXPECT_EQ(pixelAt({301, 498}), kRed);
    EXPECT_EQ(pixelAt({498, 301}), kGreen);
    // The canvas's upper right quarter was not painted, so the blue behind it shows.
    EXPECT_EQ(pixelAt({450, 450}), kBlue);
    canvas->clear();
    EXPECT_EQ(pixelAt({350, 450}), kBlue);
}

TEST_F(Drawing, QuadsThatShareATextureGoOutTogetherAndWhatCannotBeSeenCostsNothing) {
    for (int count = 0; count < 20; ++count) addSquare(scene, kRed, {100, 100});
    addSquare(scene, kGreen, {100, 100})->setVisible(false);
    addSquare(scene, kGreen, {100, 100})->setOpacity(0);
    addSquare(scene, kGreen, {100, 100})->setScale(0);
    // 50 pixels to each side of x = -51 ends at -1, just outside the window.
    addSquare(scene, kGreen, {-51, 100});
    addSquare(scene, kTransparent, {100, 100});
    scene->addChild(make<RenderTexture>(Size{500, 500}));
    // The same picture as the first twenty. It can join their draw call only if nothing in between
    // breaks the batch.
    addSquare(scene, kRed, {300, 100});
    EXPECT_EQ(drawCallsOfAFrame(), 1);

    Sprite* cover = addSquare(scene, kBlue, {384, 512});
    // 1100 pixels wide, the cover hides the whole window, so the red squares behind it need no
    // call of their own.
    cover->setScale(11);
    EXPECT_EQ(drawCallsOfAFrame(), 1);
    EXPECT_EQ(pixelAt({100, 100}), kBlue);
    // Half transparent, the cover no longer excuses skipping what lies behind: 128 of blue mixes
    // with 127 of red.
    cover->setOpacity(128);
    EXPECT_THAT(pixelAt({100, 100}), IsColor(Color{127, 0, 128}, 1));
}

TEST_F(Drawing, WhatLiesBehindALargePictureShowsThroughEveryGapInIt) {
    constexpr int kSide = 400;
    const auto colorAt = [](Vec2 point) {
        // A hole of 3 by 3 pixels and a clear strip along the bottom. The picture is half
        // transparent right of x = 300 and opaque elsewhere.
        if (Rect{200, 200, 203, 203}.contains(point) || point.y < 100) return kTransparent;
        return point.x > 300 ? Color{0, 0, 255, 128} : kBlue;
    };
    std::vector<Color> pixels;
    // Pixels are listed from the top row down, taking the colour at each pixel's centre.
    for (float y = kSide - 0.5f; y > 0; --y) {
        for (float x = 0.5f; x < kSide; ++x) pixels.push_back(colorAt({x, y}));
    }
    // Row 380 from the top is y = 19.5, the point looked up below.
    pixels[380 * kSide + 50] = kGreen;  // a speck in the clear part
    addPicture("front.png", kSide, kSide, pixels);
    addSquare(scene, kRed, {384, 512})->setScale(11);
    auto* front = scene->addChild(make<Sprite>("front.png"));
    front->setPosition({384, 512});

    // Plain, then mirrored and stretched unevenly, then turned, since seams between the picture's
    // parts may open only at odd scales and angles.
    for (const auto& [angle, scale] :
         {std::pair{0.0f, Vec2{1, 1}}, {0.0f, {-1.7f, 2.3f}}, {30.0f, {1.3f, 1.3f}}}) {
        front->setRotation(angle);
        front->setScaleX(scale.x);
        front->setScaleY(scale.y);
        const Image shot = screenshot();
        const Transform toPicture = front->toWindow().inverse().value();
        const auto drawnAt = [&](Vec2 point) {
            const Vec2 at = front->toWindow().apply(point);
            return shot.at(static_cast<int>(at.x), shot.height - 1 - static_cast<int>(at.y));
        };
        EXPECT_EQ(drawnAt({201.5f, 201.5f}), kRed);
        EXPECT_GT(drawnAt({50.5f, 19.5f}).g, 50);

        int wrong = 0;
        for (int y = 0; y < shot.height; ++y) {
            for (int x = 0; x < shot.width; ++x) {
                // However they mix, red and blue add up to one: less is a hole.
                const Color drawn = shot.at(x, shot.height - 1 - y);
                wrong += std::abs(drawn.r + drawn.g + drawn.b - 255) > 3;
                const Vec2 point = toPicture.apply({static_cast<float>(x), static_cast<float>(y)});
                // Kept 2 pixels away from every edge, where smoothing mixes colours. Inside, the
                // opaque part must let no red through.
                if (Rect{2, 102, 198, 398}.contains(point)) wrong += drawn != kBlue;
                // A half-transparent pixel covered twice would have a blue of about 191, so this
                // finds parts that overlap, which the sum above cannot.
                if (Rect{302, 102, 398, 398}.contains(point)) wrong += std::abs(drawn.b - 128) > 1;
            }
        }
        EXPECT_EQ(wrong, 0) << angle << " degrees, scale " << scale.x;
    }
}

TEST_F(Drawing, AFilledCanvasHidesWhatIsBehindItUntilAHoleIsErased) {
    addSquare(scene, kRed, {400, 400}, 60);
    auto* canvas = scene->addChild(make<RenderTexture>(Size{400, 400}));
    canvas->setPosition({400, 400});
    auto* offStage = make<Layer>();
    canvas->paint({addSquare(offStage, kBlue, {200, 200}, 400)});
    // The opaque canvas covers the red square completely, so only the canvas is drawn.
    EXPECT_EQ(drawCallsOfAFrame(), 1);

    Sprite* eraser = addSquare(offStage, kWhite, {200, 200}, 4);
    eraser->setBlend(Blend::EraseByAlpha);
    // The hole is only 4 pixels wide, yet the canvas may no longer count as fully opaque, or the
    // red behind it would stay undrawn.
    canvas->paint({eraser});
    EXPECT_EQ(pixelAt({400, 400}), kRed);
    EXPECT_EQ(pixelAt({410, 400}), kBlue);
}

TEST_F(Drawing, APictureThatFailsOnlyInDecodingIsReportedOnceAndShowsNothing) {
    // The header of a tall picture on the pixels of a short one: every checksum is right.
    constexpr std::size_t kHeader = 33;
    addPicture("tall.png", 100, 100, kRed);
    addPicture("short.png", 100, 1, kRed);
    // A PNG's 8-byte signature and 25-byte IHDR chunk make up the 33 bytes. The size promises 100
    // rows while the data holds one, which shows only when the pixels are unpacked.
    addResource("odd.png", resources().read("tall.png")->substr(0, kHeader) +
                               resources().read("short.png")->substr(kHeader));
    scene->addChild(make<Sprite>("odd.png"))->setPosition({100, 100});
    // The top row of the picture, where the single row that exists would appear.
    EXPECT_EQ(pixelAt({100, 149}), kBlack);
    EXPECT_EQ(drawCallsOfAFrame(), 0);
    EXPECT_THAT(logLines(), testing::ElementsAre(testing::HasSubstr("odd.png")));
}

TEST_F(Drawing, AProgressBarFillsFromTheLeftAndHoldsItsRange) {
    addPicture("bar.png", 200, 20, kGreen);
    auto* bar = scene->addChild(make<ProgressBar>("bar.png"));
    bar->setPosition({100, 100});
    bar->setPercentage(25);
    // The bar spans x = 0 to 200, so a quarter of it ends at 50.
    EXPECT_EQ(pixelAt({48, 100}), kGreen);
    EXPECT_EQ(pixelAt({52, 100}), kBlack);
    bar->setPercentage(105);
    EXPECT_EQ(bar->percentage(), 100);
    bar->setPercentage(-5);
    EXPECT_EQ(bar->percentage(), 0);
}

TEST_F(Drawing, ALabelIsDrawnInItsColourWithinItsBox) {
    auto* label = scene->addChild(make<Label>("", TextStyle{.size = 60}));
    label->setPosition({384, 512});
    label->setColor(kRed);
    label->setText("HHH");

    const Image image = screenshot();
    Rect ink;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const Vec2 point{static_cast<float>(x), static_cast<float>(image.height - 1 - y)};
            // Only pure red counts as ink, so blended pixels at the letters' edges are left out.
            if (image.at(x, y) == kRed) ink = ink.united(Rect::at(point, {1, 1}));
        }
    }
    // Clipping changes nothing only if all the ink lies inside the label's box.
    EXPECT_EQ(ink.clippedTo(label->boundingBox()), ink);
    EXPECT_GT(ink.width(), 0.8f * label->size().width);
    // Capitals are roughly 0.7 of the font size, and 60 * 0.7 = 42; the tolerance allows for
    // different fonts.
    EXPECT_NEAR(ink.height(), 42, 8);
}
