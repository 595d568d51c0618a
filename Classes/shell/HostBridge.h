#pragma once

#include <string_view>

namespace pellinwick {

inline constexpr std::string_view kActivityClass = "org/hollowmere/cpp/AppActivity";
inline constexpr std::string_view kEngineActivityClass = "org/hollowmere/lib/HollowmereActivity";
inline constexpr std::string_view kBridgeClass = "com/brindlecove/hollowmere/jni/AndroidJNI";
inline constexpr std::string_view kTakesString = "(Ljava/lang/String;)V";

inline constexpr std::string_view kSharedPictureFile = "Image_Save.png";  // in the writable folder

// The game's calls into the host. One that the host lacks is skipped.
class demoClass {
public:
    demoClass() = delete;

    static void ZUBPromotion_ShowMoreButton();
    static void ZUBPromotion_HideMoreButton();
    static void ZUBPromotion_ShowHomeScreenPopup(bool on);
    static void getInstance();
    static void My_LanguageCodeIs(int id);
    static void ShowFullScreenAd();
    static void Open_Share_Sheet();

    static void Initialize_AdmobBanner() {}
    static void LoadZUBPromotion() {}

    static void ScaleMyView_Global();  // in BannerSpaceScale.cpp
};

}  // namespace pellinwick
