#pragma once

#include <string_view>

#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

// Reads this JSON, in which ? marks what may be left out, and throws FormatError for anything else:
//
//   skeleton?    ignored
//   bones        [{name, parent?, x?, y?, rotation?, scaleX?, scaleY?, length?}], parents first
//   slots?       [{name, bone, attachment?, color?: "rrggbbaa"}], in drawing order
//   skins?       {default: {slot: {attachment:
//                    {type?: "region", name?: atlas region, x?, y?, rotation?, scaleX?, scaleY?, width,
//                    height}}}}
//   animations?  {name: {bones?: {bone: {rotate?: [{time, angle, curve?}],
//                                        translate?: [{time, x, y, curve?}], scale?: the same}},
//                        slots?: {slot: {attachment?: [{time, name or null}], color?: [{time, color,
//                        curve?}]}}}}
//
// Rotate and translate keys add to the setup pose and scale keys multiply it. Angles blend as written, so 0
// to 360 is a full turn. A curve is "linear", "stepped" or [x1, y1, x2, y2]. All lengths are multiplied by
// `scale`.
SkeletonData readSkeleton(std::string_view json, const Atlas& atlas, const Ref<Texture>& page, float scale);

}  // namespace engine
