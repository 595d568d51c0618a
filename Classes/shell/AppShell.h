/*
 * Declares the application object, which answers the engine's life-cycle calls and owns the
 * skeleton cache, so the cached data needs this object to stay alive.
 */
#pragma once

#include "Classes/shell/SkeletonDataCache.h"
#include "engine/Application.h"

namespace pellinwick {

// The one application object.
class AppShell final : public Application {
public:
    ~AppShell() override;

    static AppShell& instance();

    GlContextAttributes glContextAttributes() const override;
    bool launch() override;
    void enterBackground() override;
    void enterForeground() override;

    int getCurrentLanguageID() const;  // of the device
    void ShowFullScreenAd() const;

    SkeletonDataCache skeletons;
};

}  // namespace pellinwick
