/*
 * Passes the tracker id and the names of opened screens to the host's analytics class. Each facade
 * method hands its string to an exported C function, which names the Java method and calls it
 * through callAnalytics. A failed call ends in a log line and is not reported to the caller.
 */
#include "Classes/shell/GoogleAnalytics.h"

#include "Classes/shell/HostBridge.h"
#include "engine/Services.h"
#include "engine/core/Log.h"
#include "engine/host/Host.h"

namespace {

constexpr std::string_view kAnalyticsClass = "org/hollowmere/lib/HollowmereGoogleAnalytics";
constexpr std::string_view kLogTag = "GoogleAnalyticsJni";

void callAnalytics(const std::string& method, const char* argument) {
    if (engine::host().call({kAnalyticsClass, method, pellinwick::kTakesString, argument})) return;
    // Logs the method's name but not its argument.
    engine::logDebug("Failed to find static method of " + method, kLogTag);
}

}  // namespace

void Java_org_hollowmere_lib_HollowmereGoogleAnalytics_setTrackerWithTrackingIdJni(const char* id) {
    callAnalytics("setTrackerWithTrackingId", id);
}

void Java_org_hollowmere_lib_HollowmereGoogleAnalytics_sendScreenJni(const char* name) {
    engine::logDebug("called", kLogTag);
    callAnalytics("sendScreen", name);
}

namespace pellinwick {

void GoogleAnalytics::setTrackerWithTrackingId(const std::string& id) {
    // The pointer refers to the text inside id, which outlives this call.
    Java_org_hollowmere_lib_HollowmereGoogleAnalytics_setTrackerWithTrackingIdJni(id.c_str());
}

void GoogleAnalytics::sendScreen(const std::string& name) {
    Java_org_hollowmere_lib_HollowmereGoogleAnalytics_sendScreenJni(name.c_str());
}

}  // namespace pellinwick
