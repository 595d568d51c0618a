/*
 * Lets a finger wipe a wound clean in the shared close-up, with the cream or the swab.
 * createWiping makes the probes, eraser and texture once, and resetWiping readies them for the
 * next wound. Each finger move then goes through wipe: stampStroke erases pixels along the way,
 * and wipeProbes separately counts the probes under the eraser and feeds the progress bar. What is
 * seen and what is counted are joined only by the eraser's position and size.
 */
#include "Classes/levels/woundcare/Phase2.h"
#include "engine/core/Log.h"

// The close-up shows the treated skin under a baked copy of the untreated one, and the tool's tip erases the
// copy. Progress is counted by probes that lie, about 30 apart, behind the wound.
namespace pellinwick {
namespace {

constexpr std::array<Vec2, 76> kCreamProbes{{
    {407, 657}, {408, 626}, {402, 590}, {395, 555}, {389, 522}, {379, 489}, {362, 459}, {348, 430},
    {339, 401}, {357, 375}, {374, 345}, {405, 341}, {417, 312}, {450, 316}, {476, 341}, {497, 362},
    {512, 389}, {519, 419}, {527, 445}, {532, 479}, {537, 513}, {540, 547}, {541, 581}, {542, 615},
    {525, 641}, {493, 649}, {467, 663}, {439, 658}, {440, 615}, {469, 626}, {499, 621}, {514, 591},
    {431, 585}, {462, 592}, {487, 594}, {426, 556}, {456, 562}, {486, 566}, {512, 559}, {417, 529},
    {408, 500}, {401, 472}, {390, 448}, {378, 427}, {367, 401}, {382, 379}, {394, 362}, {434, 338},
    {453, 357}, {473, 377}, {485, 402}, {492, 430}, {499, 456}, {504, 482}, {510, 506}, {511, 531},
    {446, 532}, {469, 538}, {491, 537}, {435, 504}, {430, 473}, {418, 448}, {408, 424}, {399, 402},
    {413, 378}, {425, 363}, {445, 386}, {431, 405}, {443, 433}, {461, 412}, {450, 458}, {471, 440},
    {456, 489}, {471, 511}, {477, 470}, {488, 505},
}};

constexpr std::array<Vec2, 100> kSwabProbes{{
    {266, 485}, {297, 485}, {327, 485}, {357, 487}, {386, 487}, {415, 490}, {445, 492}, {472, 493},
    {502, 494}, {533, 497}, {562, 497}, {566, 468}, {558, 439}, {546, 413}, {526, 393}, {503, 375},
    {478, 363}, {451, 352}, {422, 357}, {392, 364}, {373, 345}, {349, 359}, {366, 382}, {325, 371},
    {340, 396}, {318, 413}, {294, 433}, {271, 457}, {301, 461}, {333, 456}, {322, 439}, {361, 458},
    {346, 430}, {365, 411}, {390, 396}, {416, 384}, {445, 384}, {472, 391}, {493, 406}, {517, 424},
    {533, 446}, {535, 472}, {393, 460}, {422, 461}, {452, 463}, {481, 464}, {508, 463}, {492, 438},
    {465, 440}, {473, 420}, {437, 437}, {447, 413}, {411, 432}, {422, 408}, {379, 435}, {394, 417},
    {273, 511}, {282, 541}, {296, 566}, {311, 588}, {336, 604}, {361, 619}, {392, 624}, {420, 623},
    {444, 618}, {467, 613}, {495, 600}, {509, 582}, {530, 564}, {545, 539}, {547, 518}, {301, 515},
    {310, 544}, {327, 566}, {345, 582}, {367, 592}, {399, 594}, {425, 595}, {449, 591}, {474, 582},
    {493, 564}, {512, 547}, {520, 522}, {330, 511}, {340, 539}, {357, 515}, {359, 560}, {373, 537},
    {383, 515}, {385, 564}, {399, 543}, {409, 519}, {410, 569}, {427, 547}, {438, 519}, {443, 571},
    {456, 547}, {464, 522}, {475, 559}, {489, 522},
}};

// From the finger to the working end of the tool's picture.
constexpr Vec2 kNozzle{130, 10};
constexpr Vec2 kCotton{0, 80};
// The scale sets the erased area and also the box that wipeProbes tests, so a bigger brush fills
// the bar faster.
constexpr float kCreamBrush = 0.6f;
constexpr float kSwabBrush = 2.3f;

// 73 probes give 73 x 1.37 = 100.01, while 72 give only 98.64; adding or removing probes shifts
// this.
constexpr double kPercentPerCreamProbe = 1.37;  // three may be missed
// All hundred are needed to reach 100 from an empty bar.
constexpr double kPercentPerSwabProbe = 1;
constexpr int kCreamProbesToRelax = 35;

constexpr Vec2 kEraserParked{-100000, 100000};
// Probes and eraser serve as geometry here; the eraser's picture shows only through what it cuts
// from the texture.
constexpr int kBehindEverything = -200;

}  // namespace

void Phase2::createWiping() {
    const auto probeAt = [this](Vec2 point) {
        return createSprite(sharedCloseUp, "White_Dot.png", design(point), kBehindEverything);
    };
    // Appends, so a second call would double the probes and with them the possible progress.
    std::ranges::transform(kSwabProbes, std::back_inserter(swabDot), probeAt);
    std::ranges::transform(kCreamProbes, std::back_inserter(creamDot), probeAt);

    eraserSprite = createSprite(gameLayer, "fire.png", kEraserParked, kBehindEverything);
    eraserSprite->setBlend(Blend::EraseByColor);
    eraserSprite->setScale(kCreamBrush * meanScale());
    eraserSprite->run(repeatForever(rotateBy(0.001f, 360)));

    revealTexture = sharedCloseUp->addChild(make<RenderTexture>(windowSize()), 5);
    revealTexture->setPosition(windowSize().centre());
}

// Leaves the progress bar as it is; only the probes, their counts, the texture and the eraser are
// renewed.
void Phase2::resetWiping() {
    revealTexture->clear();
    eraserSprite->setPosition(kEraserParked);  // or its last stamp would count on the new wound
    for (Sprite* probe : creamDot) probe->setOpacity(Opacity::kLive);
    for (Sprite* probe : swabDot) probe->setOpacity(Opacity::kLive);
    creamDots = swabDots = 0;
}

// What the tool in use does not show is hidden, and draws nothing.
void Phase2::VisitMehtod() {
    // Painting again in mid-wound would lay the untreated skin back over what was wiped.
    revealTexture->paint({closeUpSkin, closeUpPatientHand, creamInjury, swabInjury});
}

void Phase2::wipe(Vec2 point, Vec2 previous) {
    const bool isCream = creamInjury->isVisible();
    if (isCream) {
        // Read before the stroke, so the line is spoken once, on crossing 35, even if one stroke
        // jumps from 33 to 38.
        const bool wasRelaxed = creamDots >= kCreamProbesToRelax;
        stampStroke(point, previous, kNozzle, kCreamBrush);
        // Must follow stampStroke, which leaves the eraser at its last stamp, near `previous`;
        // that one box is what gets tested.
        wipeProbes(creamDot, creamDots, kPercentPerCreamProbe);
        if (!wasRelaxed && creamDots >= kCreamProbesToRelax) speak("I feel relax.mp3");
    } else {
        stampStroke(point, previous, kCotton, kSwabBrush);
        wipeProbes(swabDot, swabDots, kPercentPerSwabProbe);
    }

    if (!isBarFull()) return;
    if (isCream) particleLayer->ResetParticle(false, design(461, 518), 0.1f, true);
    // Removes whatever copy is left, so patches the player missed vanish too.
    revealTexture->clear();
    stopRubbing(0.05f);
    closeAfter(1);
}

// One stamp a point, so that a fast swipe leaves no gaps.
void Phase2::stampStroke(Vec2 from, Vec2 to, Vec2 tip, float brushScale) {
    const float length = (to - from).length();
    if (length <= 1) return;
    swabIndication->setVisible(false);
    eraserSprite->setScale(brushScale * meanScale());
    const Vec2 offset = design(tip);
    RenderTexture::Painter painter(*revealTexture);
    // A length of 10.6 gives 10 stamps, from `from` up to just short of `to`.
    for (int step = 0; step < static_cast<int>(length); ++step) {
        eraserSprite->setPosition(lerp(from, to, static_cast<float>(step) / length) + offset);
        painter.draw(*eraserSprite);
    }
}

void Phase2::wipeProbes(std::span<Sprite* const> probes, int& wiped, double percentEach) {
    const Rect brush = eraserSprite->boundingBox();
    for (Sprite* probe : probes) {
        // Dimming marks a probe as counted, so passing over it again adds nothing.
        if (probe->opacity() != Opacity::kLive || !brush.intersects(probe->boundingBox())) continue;
        probe->setOpacity(Opacity::kDimmed);
        // The count goes up inside this log call; without it creamDots would stay 0 and the
        // relaxed line would not come.
        logDebug(formatted("tool4dumycount%d", ++wiped));
        addProgress(percentEach);
    }
}

}  // namespace pellinwick
