/*
 * Drives the patient's skeleton and its shadow, sending each play, queue and clear to both so that
 * they stay in step. The gaze moves bones and eye images of the patient's own skeleton: beginGaze
 * stores where the eyes and face are, gazeAt turns the finger's distance from those points into
 * small shifts, and endGaze takes the shifts back. gazeAt measures from the stored points, so
 * beginGaze has to run first.
 */
#include "Classes/levels/Patient.h"

namespace pellinwick {
namespace {

constexpr const char* kJson = "5Santa.json";
constexpr const char* kAtlas = "5Santa.atlas";
constexpr std::string_view kLeftEye = "eye _Ball_L";  // both a bone and a slot
constexpr std::string_view kRightEye = "eye _Ball_R";
constexpr std::string_view kFace = "Face_Devloper";

// A finger 200 points from an eye's start shifts that eye by 2.
constexpr float kEyeRate = 0.01f;
constexpr float kFaceRest = -500;  // along the bone above it, whose x axis points up

}  // namespace

// The shadow is a child at z -3, slightly larger and 5 lower, so that it shows around the
// patient's edges.
Patient::Patient()
    : SkeletonNode(kJson, kAtlas), patientShadow(addChild(make<SkeletonNode>(kJson, kAtlas), -3)) {
    patientShadow->setPosition({0, -5});
    patientShadow->setScale({1.02f, 1.014f});
    patientShadow->setSlotsToSetupPose();
}

void Patient::play(std::string_view animation, Play how) {
    setAnimation(kTrack, animation, how);
    patientShadow->setAnimation(kTrack, animation, how);
}

void Patient::queue(std::string_view animation, Play how) {
    queueAnimation(kTrack, animation, how);
    patientShadow->queueAnimation(kTrack, animation, how);
}

void Patient::clearAnimations() {
    clearTracks();
    patientShadow->clearTracks();
}

void Patient::beginGaze() {
    const auto positionOf = [this](std::string_view name) {
        const Bone* bone = findBone(name);
        return bone ? bone->worldPosition() : Vec2{};
    };
    leftEyeStart = positionOf(kLeftEye);
    rightEyeStart = positionOf(kRightEye);
    faceStart = positionOf(kFace);
}

void Patient::gazeAt(Vec2 finger, FaceTurn turn) {
    const Vec2 point = fromWindow(finger);
    shiftEyes((point - leftEyeStart) * kEyeRate, (point - rightEyeStart) * kEyeRate);
    const Vec2 lean = (point - faceStart) * turn.rate;
    // The axes are swapped because the parent bone's x axis points up. With rate 0.01 and bias 0,
    // a finger 100 to the right of the face and 200 above it gives a lean of {1, 2} and a position
    // of {-498, -1}.
    if (Bone* face = findBone(kFace)) face->local.position = {kFaceRest + lean.y, turn.bias - lean.x};
}

void Patient::endGaze() {
    shiftEyes({}, {});
    // The rest position comes from the skeleton's setup data here, not from kFaceRest.
    if (Bone* face = findBone(kFace)) face->local.position = face->setup().position;
}

void Patient::setEyeImages(std::string left, std::string right) {
    leftEyeImage = std::move(left);
    rightEyeImage = std::move(right);
    shiftEyes({}, {});
}

void Patient::shiftEyes(Vec2 left, Vec2 right) {
    EyeRotation_setTexture(leftEyeImage, kLeftEye, left.x, left.y);
    EyeRotation_setTexture(rightEyeImage, kRightEye, right.x, right.y);
}

}  // namespace pellinwick
