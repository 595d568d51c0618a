#pragma once

#include <array>
#include <memory>
#include <string>

#include "Classes/shell/Design.h"

namespace engine {
struct SkeletonData;
}

namespace pellinwick {

// Reads each skeleton once a run, keyed by its atlas. Which slot holds what is kept in the settings.
class SkeletonDataCache {
public:
    // The settings outlive a run and the slots do not, so launch clears them.
    static void forgetEarlierRuns();

    // Null for a skeleton that cannot be read.
    std::shared_ptr<const SkeletonData> load(const std::string& jsonFile, const std::string& atlasFile,
                                             float scale);

private:
    struct Entry {
        std::string atlasFile;
        std::shared_ptr<const SkeletonData> data;
    };

    Entry* slot(int index);
    void store(const Entry& entry);

    std::array<Entry, 200> mydata;  // slot 0 is never used
};

}  // namespace pellinwick
