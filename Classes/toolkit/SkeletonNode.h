#pragma once

#include <string>

#include "Classes/shell/Design.h"
#include "engine/skeleton/Skeleton.h"

namespace pellinwick {

// A character. Its data is read once a run; one that cannot be read shows nothing, and every call is
// harmless.
class SkeletonNode : public Skeleton {
public:
    SkeletonNode(const std::string& jsonFile, const std::string& atlasFile, float skeletonScale = 1);

    // Turns this copy into a dark, translucent drop shadow. There is no way back.
    void setDropShadow(bool isShadow);
    void setSlotsToSetupPose() { setDropShadow(true); }

    // Shows a whole image in the slot, shifted by the whole part of dx and dy. False if nothing changed.
    bool EyeRotation_setTexture(std::string_view image, std::string_view slotName, float dx, float dy);
};

}  // namespace pellinwick
