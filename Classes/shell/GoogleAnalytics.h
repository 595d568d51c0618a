#pragma once

#include <string>

namespace pellinwick {

// Tells the host's analytics which screens are opened.
class GoogleAnalytics {
public:
    GoogleAnalytics() = delete;

    static void setTrackerWithTrackingId(const std::string& id);
    static void sendScreen(const std::string& name);
};

}  // namespace pellinwick

// The layer under the facade. Exported, though no host calls it.
extern "C" {
void Java_org_hollowmere_lib_HollowmereGoogleAnalytics_setTrackerWithTrackingIdJni(const char* id);
void Java_org_hollowmere_lib_HollowmereGoogleAnalytics_sendScreenJni(const char* name);
}
