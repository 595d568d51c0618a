/*
 * Fills the effect structs from a property list and throws a FormatError naming the key at the
 * first thing it cannot accept. A family of read() overloads, one per field type, does the
 * conversion, the larger ones built on the smaller. Once an emitter's dictionary has been read,
 * check() tests its values, defaults included, against what the emitter code relies on.
 */
#include "engine/particles/ParticleReader.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/storage/FormatError.h"
#include "engine/storage/PropertyList.h"

namespace engine {
namespace {

using Entry = PropertyValue::Entry;

void require(bool condition, const std::string& key, const char* complaint) {
    if (!condition) throw FormatError('"' + key + "\" " + complaint);
}

void read(const Entry& entry, float& number) {
    constexpr float kLargest = 1e5f;
    // NaN stands for a value that gives no number. It fails the comparison below, as do
    // infinities, so one test covers them all.
    number = entry.value.asFloat(std::numeric_limits<float>::quiet_NaN());
    require(std::abs(number) <= kLargest, entry.key, "needs a number of sensible size");
}

void read(const Entry& entry, Color& color) {
    const auto parsed = Color::fromHex(entry.value.asString());
    require(parsed.has_value(), entry.key, "needs colours as rrggbbaa");
    color = *parsed;
}

// Elements are read under the array's own key, so a complaint about one names the array. The
// overloads for float and Color must stay above this template, since its call finds only functions
// declared before it.
template <typename Value>
void read(const Entry& entry, std::vector<Value>& values) {
    values.clear();
    for (const PropertyValue& element : entry.value.asArray())
        read({entry.key, element}, values.emplace_back());
    require(!values.empty(), entry.key, "needs an array with something in it");
}

void read(const Entry& entry, Vec2& pair) {
    std::vector<float> numbers;
    read(entry, numbers);
    require(numbers.size() == 2, entry.key, "needs two numbers");
    pair = {numbers[0], numbers[1]};
}

// A plain 3 becomes {3, 3}, while [1, 2] becomes {1, 2} and [2, 1] is refused.
void read(const Entry& entry, Range& range) {
    if (entry.value.asArray().empty()) {
        read(entry, range.least);
        range.most = range.least;
        return;
    }
    Vec2 ends;
    read(entry, ends);
    require(ends.x <= ends.y, entry.key, "needs the smaller number first");
    range = {ends.x, ends.y};
}

void read(const Entry& entry, EmitterStyle& style) {
    require(entry.value.isDictionary(), entry.key, "needs dictionaries");
    for (const Entry& member : entry.value.asDictionary()) {
        // Returns whether the key matched, not whether the value was good, since a bad value
        // throws. The chain of || below therefore stops at the first match, and falls through to
        // false for an unknown key.
        const auto into = [&](const char* key, auto& field) {
            if (member.key == key) read(member, field);
            return member.key == key;
        };
        const bool known =
            into("delay", style.delay) || into("burst", style.burst) || into("rate", style.rate) ||
            into("duration", style.duration) || into("lifetime", style.lifetime) ||
            into("frame", style.frame) || into("x", style.x) || into("y", style.y) ||
            into("speed", style.speed) || into("angle", style.angle) || into("gravity", style.gravity) ||
            into("drag", style.drag) || into("sway", style.sway) || into("swayRate", style.swayRate) ||
            into("size", style.size) || into("rotation", style.rotation) || into("spin", style.spin) ||
            into("flutter", style.flutter) || into("tints", style.tints) ||
            into("sizeOverLife", style.sizeOverLife) || into("colorOverLife", style.colorOverLife);
        require(known, member.key, "is not a key of an emitter");
    }
}

// Runs on the finished style because some rules join several keys, and their order in the file is
// free.
void check(const EmitterStyle& style, int frames) {
    constexpr float kMostAlive = 5000;
    require(style.delay >= 0, "delay", "is negative");
    require(style.burst >= 0, "burst", "is negative");
    require(style.rate >= 0, "rate", "is negative");
    require(style.duration >= 0, "duration", "is negative");
    require(style.drag >= 0, "drag", "is negative");
    // Emitter divides age by lifetime, so 0 must not get through.
    require(style.lifetime.least > 0, "lifetime", "must be more than 0");
    // With 4 frames the highest index allowed is 3.
    require(style.frame.least >= 0 && style.frame.most < static_cast<float>(frames), "frame",
            "is not in the picture");
    // Bounds the memory an emitter reserves. A rate of 1000 with a lifetime of 10 and no duration
    // would keep 10000 alive and is refused.
    require(style.mostAlive() <= kMostAlive, "emitters", "holds one with too many particles");
}

}  // namespace

ParticleEffect readParticleEffect(const PropertyValue& file, int frames) {
    ParticleEffect effect;
    for (const Entry& entry : file.asDictionary()) {
        if (entry.key == "emitters") {
            for (const PropertyValue& emitter : entry.value.asArray()) {
                read({entry.key, emitter}, effect.emitters.emplace_back());
                check(effect.emitters.back(), frames);
            }
        } else if (entry.key == "position") {
            read(entry, effect.position);
        } else if (entry.key == "prewarm") {
            effect.prewarm = entry.value.asBool();
        } else {
            // The picture is let through unread, as the caller has already decoded it.
            require(entry.key == "picture", entry.key, "is not a key of a particle file");
        }
    }
    // An effect returned from here has at least one emitter, which sets it apart from the empty
    // one that stands for a failed load.
    require(!effect.emitters.empty(), "emitters", "needs an array with something in it");
    return effect;
}

}  // namespace engine
