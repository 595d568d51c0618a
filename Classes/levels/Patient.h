#pragma once

#include "Classes/toolkit/SkeletonNode.h"

namespace pellinwick {

// Santa on the bed, with the second copy of himself that is his shadow.
class Patient final : public SkeletonNode {
public:
    static constexpr int kTrack = 1;

    // How far the face turns towards the finger.
    struct FaceTurn {
        float rate = 0.01f;
        float bias = 0;  // sideways
    };

    Patient();

    SkeletonNode& shadow() const { return *patientShadow; }

    // These act on both copies, on kTrack.
    void play(std::string_view animation, Play how = Play::Once);
    void queue(std::string_view animation, Play how = Play::Once);
    void clearAnimations();  // of every track

    // The gaze is the patient's alone. The finger is in window points.
    void beginGaze();
    void gazeAt(Vec2 finger, FaceTurn turn);
    void endGaze();
    void setEyeImages(std::string left, std::string right);  // shown at once, and by every later gaze

private:
    void shiftEyes(Vec2 left, Vec2 right);

    SkeletonNode* patientShadow;
    std::string leftEyeImage = "eye _Ball_L.png";
    std::string rightEyeImage = "eye _Ball_R.png";
    Vec2 leftEyeStart;
    Vec2 rightEyeStart;
    Vec2 faceStart;
};

}  // namespace pellinwick
