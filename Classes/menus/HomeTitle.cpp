/*
 * Shows the title on the home screen, lets it rise into place and answers taps on it. In English
 * the title is a board with separate letters, otherwise one picture chosen by LanguageID. Both
 * versions keep titleImage, since isOnTitle tests taps against it. createTitle runs first, a timer
 * starts Title_Effect later, and tapTitle uses the background's actions as its own timer.
 */
#include "Classes/menus/Mainscreen.h"
#include "Classes/shell/Language.h"

namespace pellinwick {
namespace {

// The title unfolds in the middle of the screen and then rises. It stands on these points.
constexpr Vec2 kTitleStart{389, 316};
constexpr Vec2 kTitleRest{389, 716};
constexpr float kUnfoldedScale = 1.5f;
// Slightly below the 716 at which the risen title's foot stands; isOnTitle multiplies it by POSY()
// before comparing.
constexpr float kLowestTitleTap = 680;

struct LanguageTitle {
    int languageId;
    std::string_view image;
};

// A language without a row here gets title.png, as English does.
constexpr auto kLanguageTitles = std::to_array<LanguageTitle>({
    {2, "Arabic.png"},
    {10, "German.png"},
    {15, "Spanish.png"},
    {19, "French.png"},
    {21, "Hindi.png"},
    {26, "Japanese.png"},
    {29, "Korean.png"},
    {34, "Dutch.png"},
    {41, "Russian.png"},
    {54, "Chinese(Simplified).png"},
});

struct TitlePiece {
    std::string_view image;
    Vec2 at;  // on the board
    float wait;
    bool spins = false;
};

constexpr TitlePiece titleLetterS{.image = "MainScreen_title_s.png", .at = {116, 156}, .wait = 1.5f};
constexpr TitlePiece titleLetterA{
    .image = "MainScreen_title_a.png", .at = {200, 155}, .wait = 1.9f, .spins = true};
constexpr TitlePiece titleLetterN{.image = "MainScreen_title_n.png", .at = {286, 156}, .wait = 1.6f};
constexpr TitlePiece titleLetterT{
    .image = "MainScreen_title_t.png", .at = {368, 165}, .wait = 2.1f, .spins = true};
constexpr TitlePiece titleLetterA2{.image = "MainScreen_title_a1.png", .at = {444, 160}, .wait = 1.7f};
constexpr TitlePiece titleWord{.image = "MainScreen_title_pellinwick.png", .at = {274, 15}, .wait = 2};

constexpr std::array kPiecesBackToFront{titleLetterA2, titleLetterT, titleLetterN,
                                        titleLetterA,  titleLetterS, titleWord};

std::string_view TitleImageByLanguage(int languageId) {
    const auto found = std::ranges::find(kLanguageTitles, languageId, &LanguageTitle::languageId);
    return found == kLanguageTitles.end() ? "title.png" : found->image;
}

Sprite* addRisingTitle(Layer* layer, std::string_view image, Vec2 firstScale, int z) {
    Sprite* title = createSprite(layer, image, design(kTitleStart), z);
    title->setScale(firstScale);
    title->setAnchor({0.5f, 0});
    title->run(sequence(delay(1), sineOut(scaleTo(0.5f, kUnfoldedScale)), delay(1),
                        spawn(scaleTo(0.5f, 1), moveTo(0.5f, design(kTitleRest)))));
    return title;
}

// A spinning piece takes 1 second and the others 0.5, so the T, which waits 2.1 seconds, settles
// last at 3.1.
ActionPtr entranceOf(const TitlePiece& piece) {
    if (piece.spins) return spawn(sineOut(scaleTo(1, 1)), elasticOut(rotateBy(1, 360)));
    return sineOut(scaleTo(0.5f, 1));
}

ActionPtr bounce(Vec2 restScale, float settleSeconds) {
    return sequence(scaleTo(0.18f, restScale * 1.2f), scaleTo(0.15f, restScale * 0.8f),
                    elasticOut(scaleTo(settleSeconds, restScale)));
}

}  // namespace

void Mainscreen::createTitle() {
    titleLayer = addChild(make<Layer>(), 2);
    titleImage = addRisingTitle(titleLayer, TitleImageByLanguage(LanguageID), {0, 0}, 15);
    if (LanguageID == kEnglish) composeTitle();
}

// The English title arrives letter by letter. The whole picture rises unseen with it, as its tap area.
void Mainscreen::composeTitle() {
    titleImage->setVisible(false);
    titleImage->setScale(1);

    Sprite* titleBoard = addRisingTitle(titleLayer, "MainScreen_title_bg.png", {kUnfoldedScale, 0}, 2);
    Sprite* titleRays = createSprite(titleBoard, "MainScreen_title_rays.png", design(267, 325), -1);
    titleRays->setOpacity(0);
    titleRays->run(sequence(delay(1.5f), fadeIn(0.5f)));
    for (const TitlePiece& piece : kPiecesBackToFront) {
        Sprite* sprite = createSprite(titleBoard, piece.image, design(piece.at), 1);
        sprite->setScale(0);
        sprite->run(sequence(delay(piece.wait), entranceOf(piece)));
    }
}

// These loops run for good and set the scale outright, so they must start after the entrances are
// over: the last letter settles at 3.1 seconds, and the timer fires at 4.7. The share button must
// have no such loop, because isSharing would take it for a share in progress.
void Mainscreen::Title_Effect() {
    const Vec2 swollen = designScale() * 1.1f;
    titleImage->run(repeatForever(sequence(delay(1.5f), exponentialOut(scaleTo(0.5f, 1.05f * meanScale())),
                                           exponentialIn(scaleTo(0.5f, designScale())))));
    languageButton->run(
        repeatForever(sequence(delay(randomBetween(5, 15)), elasticInOut(scaleTo(0.5f, swollen)),
                               elasticInOut(scaleTo(0.5f, designScale())))));
    playButton->run(repeatForever(sequence(scaleTo(0.5f, swollen), scaleTo(0.5f, designScale()))));
}

void Mainscreen::Start_Vocal() {
    audio().playEffect("pellinwick.mp3");
}

bool Mainscreen::isOnTitle(Vec2 point) const {
    return titleImage->contains(point) && point.y > kLowestTitleTap * POSY();
}

void Mainscreen::tapTitle() {
    Start_Vocal();
    // Keeps the next title tap away for 2.5 seconds, longer than the bounce, which takes 0.18 +
    // 0.15 + 1 = 1.33 in English.
    background->run(delay(2.5f));
    if (LanguageID == kEnglish) {
        // The layer holds both the board and the unseen picture, so the tap area bounces along
        // with the letters.
        titleLayer->run(bounce({meanScale(), meanScale()}, 1));
    } else {
        titleImage->run(bounce(designScale(), 0.5f));
    }
}

}  // namespace pellinwick
