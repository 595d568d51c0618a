/*
 * Keeps loaded skeletons in an array and the index to it in the settings: for each atlas a flag
 * and a slot number. A numbered log of atlas names lets the next launch find the flags and clear
 * them. forgetEarlierRuns must come before the first load, because it sets the counters that store
 * reads.
 */
#include "Classes/shell/SkeletonDataCache.h"

#include "engine/core/Log.h"
#include "engine/skeleton/SkeletonLoader.h"
#include "engine/storage/Settings.h"

namespace pellinwick {
namespace {

constexpr std::string_view kNextSlotKey = "SpineIndex";
constexpr std::string_view kNextLogEntryKey = "SpineResetData";
constexpr int kFirstLogEntry = 1000;
// Slots 1 to 199 are usable, so the entries run from 1000 to 1198 and this is one past the last.
constexpr int kLogEnd = kFirstLogEntry + 199;  // one entry a slot

std::string flagKey(const std::string& atlasFile) {
    return "SpineDataFlag_" + atlasFile;
}

std::string slotKey(const std::string& atlasFile) {
    return "SpineDataIndexNumber_" + atlasFile;
}

std::string whyUnreadable(const LoadedSkeleton& loaded) {
    if (loaded.fault == LoadedSkeleton::Fault::Atlas) return "Error reading atlas file.";
    return loaded.reason.empty() ? "Error reading skeleton data file." : loaded.reason;
}

}  // namespace

void SkeletonDataCache::forgetEarlierRuns() {
    // After three stores the counter is 1003, and entries 1000 to 1002 are cleared. The cap bounds
    // the loop if the stored counter is too high.
    const int end = std::min(settings().getInt(kNextLogEntryKey), kLogEnd);
    for (int entry = kFirstLogEntry; entry < end; ++entry) {
        // Only the flag needs clearing, since load looks at a slot number only when the flag is
        // set.
        settings().setBool(flagKey(settings().getString(std::to_string(entry))), false);
    }
    settings().setInt(kNextSlotKey, 1);
    settings().setBool("IsAppOpenFirsTime_Spine", false);
    settings().setInt(kNextLogEntryKey, kFirstLogEntry);
    settings().flush();
}

std::shared_ptr<const SkeletonData> SkeletonDataCache::load(const std::string& jsonFile,
                                                            const std::string& atlasFile, float scale) {
    if (settings().getBool(flagKey(atlasFile))) {
        // A flag left by a killed run may point at an empty slot, or at another skeleton's.
        const Entry* cached = slot(settings().getInt(slotKey(atlasFile)));
        if (cached && cached->atlasFile == atlasFile) {
            logDebug(atlasFile + " Created From Cache Animations ");
            // The atlas name alone decides: a later request for the same atlas with another scale
            // gets the data loaded first.
            return cached->data;
        }
    }
    const LoadedSkeleton loaded = loadSkeleton(jsonFile, atlasFile, scale);
    if (loaded.data) {
        store({atlasFile, loaded.data});
    } else {
        // A failure is not stored, so the next request reads the files again.
        logDebug("Assert failed: " + whyUnreadable(loaded));
    }
    return loaded.data;
}

SkeletonDataCache::Entry* SkeletonDataCache::slot(int index) {
    return index >= 1 && index < std::ssize(mydata) ? &mydata[static_cast<std::size_t>(index)] : nullptr;
}

void SkeletonDataCache::store(const Entry& entry) {
    const int index = settings().getInt(kNextSlotKey);
    Entry* free = slot(index);
    // Once all 199 slots are taken a skeleton is still handed out by load, but it is read anew
    // each time.
    if (!free) return;
    *free = entry;

    // Slot and log entry advance together: the first store after launch fills slot 1 and writes
    // entry 1000.
    const int logEntry = settings().getInt(kNextLogEntryKey);
    settings().setBool(flagKey(entry.atlasFile), true);
    settings().setInt(slotKey(entry.atlasFile), index);
    settings().setInt(kNextSlotKey, index + 1);
    settings().setString(std::to_string(logEntry), entry.atlasFile);
    settings().setInt(kNextLogEntryKey, logEntry + 1);
    settings().flush();
}

}  // namespace pellinwick
