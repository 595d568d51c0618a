#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/skeleton/SkeletonData.h"

namespace engine {

struct LoadedSkeleton {
    enum class Fault { None, Atlas, Json };  // the atlas includes its page

    std::shared_ptr<const SkeletonData> data;  // null after a fault
    Fault fault = Fault::None;
    std::string reason;
};

// Reads the files anew each time. The resource folder is told of a bad one.
LoadedSkeleton loadSkeleton(std::string_view jsonFile, std::string_view atlasFile, float scale = 1);

}  // namespace engine
