/*
 * Shrinks scenes vertically to make room for a banner. The host's message becomes a percentage in
 * ScalePixels and then a factor in the settings. The running scene is animated to that factor, and
 * a scene that replaces it reads the same setting. setUpBannerSpace has to run first, as it writes
 * the defaults and installs the director's hooks.
 */
#include "Classes/shell/BannerSpaceScale.h"

#include <cstdlib>
#include <limits>

#include "Classes/shell/Design.h"
#include "Classes/shell/HostBridge.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/storage/Settings.h"

namespace pellinwick {
namespace {

constexpr std::string_view kFactorKey = "Scale_Ratio";
constexpr std::string_view kFirstSceneFactorKey = "AdScaleRatio";
constexpr std::string_view kAtBottomKey = "Ad_Gravity_Bottom";

// The edge away from the banner stays in place.
void anchorAwayFromBanner(Scene& scene) {
    // In anchor terms 1 is the top edge, held for a banner at the bottom, and 0 is the bottom
    // edge.
    scene.setAnchor({0.5f, settings().getBool(kAtBottomKey) ? 1.0f : 0.0f});
}

void unsqueeze(Scene* scene) {
    if (!scene) return;
    // Stopped before the reset, or a squeeze still running would overwrite the scale of 1.
    scene->stopAllActions();
    scene->setScaleY(1);
}

void onReplaceScene(Scene* running, Scene& next) {
    unsqueeze(running);
    anchorAwayFromBanner(next);
    next.setScaleY(settings().getFloat(kFactorKey));
}

void onFirstScene(Scene* running, Scene& next) {
    anchorAwayFromBanner(next);
    if (!settings().getBool("AdView")) return;
    unsqueeze(running);
    if (settings().getBool("isAdLoaded")) next.setScaleY(settings().getFloat(kFirstSceneFactorKey));
}

}  // namespace

void setUpBannerSpace() {
    settings().setFloat(kFirstSceneFactorKey, 1);
    settings().setFloat(kFactorKey, 1);
    settings().setBool(kAtBottomKey, true);
    settings().flush();
    director().onReplaceScene = onReplaceScene;
    director().onFirstScene = onFirstScene;
}

void ScaleMyView(const std::string& size) {
    using Limits = std::numeric_limits<int>;
    // Text without a leading number counts as 0, and the clamp keeps a long within int before the
    // cast. "89" gives n = 89, ScalePixels = 90 and a factor of 0.9.
    const auto n = static_cast<int>(
        std::clamp<long>(std::strtol(size.c_str(), nullptr, 10), Limits::min(), Limits::max()));
    ScalePixels = static_cast<float>(n) + 1;
    demoClass::ScaleMyView_Global();
    logDebug(formatted("%d View Scale", n));
}

void demoClass::ScaleMyView_Global() {
    float factor = ScalePixels / kWholeScreen;
    logDebug(formatted("Scale : %f", factor));
    // With the banner at the top the factor is held between 0.01 and 1.
    if (!settings().getBool(kAtBottomKey)) factor = std::clamp(factor, 1 / kWholeScreen, 1.0f);
    settings().setFloat(kFactorKey, factor);
    settings().flush();

    Scene* scene = director().runningScene();
    if (!scene) return;
    anchorAwayFromBanner(*scene);
    // A squeeze under way may be passing through this very factor on its way to another.
    if (scene->scale().y == factor && scene->isIdle()) return;
    // Puts the scale back to 1, so the half-second squeeze starts from full height even if the
    // scene was already squeezed.
    unsqueeze(scene);
    scene->run(scaleTo(0.5f, {1, factor}));
}

}  // namespace pellinwick
