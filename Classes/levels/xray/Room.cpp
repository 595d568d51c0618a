/*
 * Builds the X-ray level's scene and draws by lot which bone is broken. That choice, brokenBone,
 * steers what follows: the pictures of the bones, the set of thumbs and bandages, and the place
 * where a bandage belongs. Bones are numbered from 1, odd for legs and even for arms, and
 * kBoneSites and brokenLimb both depend on this. Much is created hidden or off the screen, for the
 * machine and the bandage code to reveal later.
 */
#include "Classes/levels/xray/XrayView.h"
#include "engine/core/Log.h"

namespace pellinwick {
namespace {

// This level has no squeezed layer: on the tall screen its figures are widened instead.
constexpr float kWidening = 1.1f;

// `picture` places the bone in the X-ray; the fields from `rigBone` on place the bandage on the
// moving patient.
struct BoneSite {
    Vec2 picture;
    Vec2 target;  // what a dragged bandage has to cover
    std::string_view rigBone;
    Vec2 bandageOffset;
    float bandageRotation;
    float bandageScaleX;
};

constexpr auto kBoneSites = numbered<BoneSite>({
    {{455, 181}, {451, 184}, "bone37", {-10, -20}, 10, 0.9f},
    {{619, 433}, {619, 447}, "Hand_R_Middle", {12, -60}, -15, 0.85f},
    {{317, 181}, {317, 190}, "bone33", {5, -20}, 5, 0.9f},
    {{151, 433}, {163, 446}, "Hand_L_Middle2", {7, -60}, 0, 0.85f},
});

constexpr auto kThumbColumns = numbered<float>({57, 188, 317, 450, 581, 719});

Sprite* createButton(Node* layer, std::string_view image, Vec2 position, int z = 0) {
    Sprite* button = createSprite(layer, image, position, z);
    button->setScaleY(POSY() * BtnScaleY);
    return button;
}

// The sprite follows the bone's position only; scale and angle come from the site, which is why
// both updates are switched off.
SkeletonSprite* glueToBone(std::string_view image, Patient* patient, const BoneSite& site) {
    auto* sprite = SkeletonSprite::create(image, patient);
    sprite->AttachBone(site.rigBone, site.bandageOffset.x, site.bandageOffset.y);
    sprite->CanUpdateScaling(false);
    sprite->CanUpdateRotation(false);
    sprite->setScaleX(site.bandageScaleX);
    sprite->setRotation(site.bandageRotation);
    sprite->setVisible(false);
    return sprite;
}

}  // namespace

// createBones must come before the panel and the bandage, which ask brokenLimb(), and
// createPatient before the bandage, which is attached to the patient.
void XrayView::CreateAll() {
    happyTimerNode = createSprite(this, "BG.png", kParked);
    eyeTimerNode = createSprite(this, "BG.png", kParked);
    background = createSprite(this, "BG.png", windowSize().centre());
    createPatient();
    createBones();
    createMachine();
    createPanel();
    createBandage();

    nextButton = createButton(this, "next.png", design(693, 968), 5);
    nextButton->setOpacity(0);
    ScaleInOutEffect(nextButton);
    menuButton = createButton(this, "menu.png", design(75, 962), 5);
}

void XrayView::createPatient() {
    bed = createSprite(this, "Bad.png", design(393, 440), 1);
    bed->setScaleX(POSX() * kWidening);

    patient = addChild(make<Patient>(), 3);
    patient->setPosition(design(386, 98));
    patient->setScaleX(POSX() * kWidening);
    patient->shadow().setPosition({0, -9});
    patient->shadow().setScale({1.025f, 1.023f});
}

void XrayView::createBones() {
    // At 4 the X-ray lies above the patient at 3 and below the painted room at 5, so it shows only
    // through the hole.
    xrayBody = createSprite(this, "Xray_Body.png", design(387, 495), 4);
    xrayBody->setScale({POSX() * kWidening, 1});
    xrayBody->setVisible(false);
    xrayBody->run(sequence(delay(0.3f), show()));

    brokenBone = randomBelow(kBones) + 1;
    logDebug(formatted("random%d", brokenBone));
    for (int bone = 1; bone <= kBones; ++bone) {
        const char* image = bone == brokenBone ? "XrayBrokenPart%d.png" : "XrayBrokenPartJoin%d.png";
        boneSprite[bone] =
            createSprite(this, getFormatedString(image, bone), design(kBoneSites[bone].picture), 4);
        boneSprite[bone]->setScaleX(kWidening);
        boneSprite[bone]->setVisible(false);
    }
    // kUnfound doubles as a flag: dragMachine looks for it, and celebrateFind replaces it, so the
    // break is found once.
    boneSprite[brokenBone]->setOpacity(kUnfound);
    // Lies exactly on the broken bone, and later flashes in turn with it.
    brokenOverlay = createSprite(this, getFormatedString("XraySimpleBroken%d.png", brokenBone),
                                 boneSprite[brokenBone]->position(), 4);
}

void XrayView::createPanel() {
    bandagePanel = addChild(make<Layer>(), 6);
    bandagePanel->setPosition(design(kPanelAway));
    createSprite(bandagePanel, "Xray_Panel.png", design(385, 35));

    // Taken off after design(), so it is 20 on any screen.
    constexpr Vec2 panelRowDrop{0, 20};
    for (int number = 1; number <= kDesigns; ++number) {
        // With six designs a page, design 8 gives 7 % 6 + 1 = 2, the column at 188, the same as
        // design 2.
        const float x = kThumbColumns[(number - 1) % kDesignsPerPage + 1];
        bandageThumb[number] = createButton(bandagePanel, getFormatedString(brokenLimb().thumb, number),
                                            design(x, 58) - panelRowDrop);
    }
    nextArrow = createButton(bandagePanel, "next_1.png", design(692, 176) - panelRowDrop);
    prevArrow = createButton(bandagePanel, "next_1.png", design(71, 176) - panelRowDrop);
    prevArrow->setFlippedX(true);
}

void XrayView::createBandage() {
    const BoneSite& site = kBoneSites[brokenBone];
    const std::string image = getFormatedString(brokenLimb().bandage, 1);
    dragTool = createButton(this, image, kParked, 7);
    // Invisible; its position is the point a dragged bandage has to cover.
    bandageTarget = createSprite(this, image, design(site.target), -5);
    bandageTarget->setVisible(false);
    boneBandage = glueToBone(image, patient, site);
    boneHint = glueToBone(brokenLimb().hint, patient, site);
}

const XrayView::Limb& XrayView::brokenLimb() const {
    static constexpr Limb kLeg{"Xray_LegThumb%d.png", "Xray_LegUse%d.png", "Xray_LegHint.png"};
    static constexpr Limb kArm{"XrayHandThumb%d.png", "Xray_HandUse%d.png", "Xray_HandHint.png"};
    return brokenBone % 2 == 1 ? kLeg : kArm;
}

}  // namespace pellinwick
