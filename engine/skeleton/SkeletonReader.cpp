/*
 * Converts skeleton JSON into SkeletonData in a single pass over checked fields. Names become
 * indices into the lists read so far, so the order matters: bones, then slots, then skins, which
 * fill the slots' choices, then the setup attachments and the animations that refer to those
 * choices. Keys are stored as final values, already combined with the setup pose and the length
 * scale, so playback needs neither. Any breach of the format throws, and the half-built data is
 * dropped with the reader.
 */
#include "engine/skeleton/SkeletonReader.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/skeleton/JsonField.h"
#include "engine/storage/FormatError.h"

namespace engine {
namespace {

// `where` serves the error message alone: it is the field whose path is named when the lookup
// fails. Names that are object keys come with the member they belong to.
template <typename Named>
std::size_t lookUp(const std::vector<Named>& items, const std::string& name, const JsonField& where) {
    const auto index = indexOfName(items, name);
    where.require(index.has_value(), '"' + name + "\" is not defined");
    return *index;
}

template <typename Named>
std::size_t lookUp(const std::vector<Named>& items, const JsonField& name) {
    return lookUp(items, name.text(), name);
}

// Has to run before the new item joins the list, or the name would clash with itself.
template <typename Named>
std::string newName(const std::vector<Named>& items, const JsonField& name) {
    name.require(!indexOfName(items, name.text()), '"' + name.text() + "\" is defined twice");
    return name.text();
}

Color readColor(const JsonField& field) {
    const auto color = Color::fromHex(field.text());
    field.require(color.has_value(), "expected a colour as rrggbbaa");
    return *color;
}

Curve readCurve(const JsonField& field) {
    if (field.isText()) {
        if (field.text() == "stepped") return {Curve::Kind::Stepped, {}, {}};
        field.require(field.text() == "linear", "unknown curve");
        // The default curve stands for linear, which is also what a key without a curve gets.
        return {};
    }
    const std::vector<JsonField> numbers = field.elements();
    field.require(numbers.size() == 4, "expected four numbers");
    const Vec2 first{numbers[0].number(), numbers[1].number()};
    const Vec2 second{numbers[2].number(), numbers[3].number()};
    // Keeping both x values within 0 to 1 stops the curve from running backwards in time. The y
    // values are free, so [0.3, -0.5, 0.7, 1.5] is accepted and overshoots at both ends.
    field.require(std::min(first.x, second.x) >= 0 && std::max(first.x, second.x) <= 1,
                  "a control point lies outside the span");
    return {Curve::Kind::Bezier, first, second};
}

// Stretches `duration` to take in the keys.
template <typename Value, typename ReadValue>
void readKeys(Timeline<Value>& timeline, const std::vector<JsonField>& keys, float& duration,
              ReadValue readValue) {
    for (const JsonField& key : keys) {
        const float time = key["time"].number();
        // The first key is held against 0, which rules out negative times. Equal times pass: of
        // two keys at 1.0, Timeline::at takes the later one from 1.0 on, which makes a jump. Its
        // search relies on this order.
        key.require(time >= (timeline.keys.empty() ? 0 : timeline.keys.back().time),
                    "the key is out of order");
        const auto curve = key.find("curve");
        timeline.keys.push_back({time, readValue(key), curve ? readCurve(*curve) : Curve{}});
        // The timelines of an animation share one duration, so keys that end at 0.5 in one and at
        // 1.2 in another make it 1.2.
        duration = std::max(duration, time);
    }
}

class Reader {
public:
    Reader(const Atlas& atlas, const Ref<Texture>& page, float scale)
        : atlas_(atlas), page_(page), scale_(scale) {}

    // Callable on a temporary alone, because it moves the data out and leaves the reader spent.
    SkeletonData read(const JsonField& root) && {
        root.allowOnly({"skeleton", "bones", "slots", "skins", "animations"});
        for (const JsonField& bone : root["bones"].elements()) readBone(bone);
        const std::vector<JsonField> slots = root.elements("slots");
        for (const JsonField& slot : slots) readSlot(slot);
        if (const auto skins = root.find("skins")) readSkins(*skins);
        // The setup attachments have to wait until the skins have filled the choices. Each slot
        // field gave one entry in data_.slots, so the index i fits both lists. A slot without an
        // "attachment" starts out showing nothing.
        for (std::size_t i = 0; i < slots.size(); ++i) {
            SlotData& slot = data_.slots[i];
            if (const auto name = slots[i].find("attachment")) slot.setupChoice = lookUp(slot.choices, *name);
        }
        for (const JsonField& animation : root.members("animations")) readAnimation(animation);
        return std::move(data_);
    }

private:
    // The length scale touches the position alone. With a scale of 0.5, an x of 40 becomes 20,
    // while scaleX stays as written: a picture's size is scaled in readAttachment, and scaling the
    // factors too would shrink it twice.
    Placement readPlacement(const JsonField& field) const {
        return {Vec2{field.number("x", 0), field.number("y", 0)} * scale_,
                field.number("rotation", 0),
                {field.number("scaleX", 1), field.number("scaleY", 1)}};
    }

    void readBone(const JsonField& field) {
        field.allowOnly({"name", "parent", "x", "y", "rotation", "scaleX", "scaleY", "length"});
        BoneData bone{newName(data_.bones, field["name"]), {}, readPlacement(field)};
        // The bone is not in the list yet, so it can name neither itself nor a later bone as its
        // parent. That rules out cycles and gives the order that Pose::updateWorld depends on.
        if (const auto parent = field.find("parent")) bone.parent = lookUp(data_.bones, *parent);
        data_.bones.push_back(std::move(bone));
    }

    void readSlot(const JsonField& field) {
        field.allowOnly({"name", "bone", "attachment", "color"});
        SlotData slot;
        slot.name = newName(data_.slots, field["name"]);
        slot.bone = lookUp(data_.bones, field["bone"]);
        if (const auto color = field.find("color")) slot.color = readColor(*color);
        data_.slots.push_back(std::move(slot));
    }

    void readSkins(const JsonField& skins) {
        skins.allowOnly({"default"});
        for (const JsonField& entry : skins.members("default")) {
            SlotData& slot = data_.slots[lookUp(data_.slots, entry.key(), entry)];
            for (const JsonField& field : entry.members()) {
                // The choice is named after its key, even if "name" points to another atlas
                // region; setup attachments and animation keys look it up by that key.
                slot.choices.push_back({field.key(), readAttachment(field)});
            }
        }
    }

    Attachment readAttachment(const JsonField& field) const {
        const auto type = field.find("type");
        field.require(!type || type->text() == "region", "only region attachments are supported");
        field.allowOnly({"type", "name", "x", "y", "rotation", "scaleX", "scaleY", "width", "height"});
        const auto name = field.find("name");
        // Without a "name", the attachment's key doubles as the name of the region.
        const std::string& regionName = name ? name->text() : field.key();
        const auto region = atlas_.regions.find(regionName);
        field.require(region != atlas_.regions.end(), "the atlas has no region \"" + regionName + '"');
        const Size size{field["width"].number() * scale_, field["height"].number() * scale_};
        return {page_, region->second, readPlacement(field), size, {}};
    }

    void readAnimation(const JsonField& field) {
        field.allowOnly({"bones", "slots"});
        // This reference holds because data_.animations does not grow again until the animation
        // has been read.
        Animation& animation = data_.animations.emplace_back();
        animation.name = field.key();
        for (const JsonField& keys : field.members("bones")) readBoneKeys(keys, animation);
        for (const JsonField& keys : field.members("slots")) readSlotKeys(keys, animation);
    }

    void readBoneKeys(const JsonField& field, Animation& animation) const {
        field.allowOnly({"rotate", "translate", "scale"});
        Animation::BoneKeys& keys = animation.bones.emplace_back();
        keys.bone = lookUp(data_.bones, field.key(), field);
        // Keys are written relative to the setup pose but stored as absolute values, which replace
        // a bone's local placement without a look at the setup.
        const Placement& setup = data_.bones[keys.bone].setup;
        const auto point = [](const JsonField& key) {
            key.allowOnly({"time", "x", "y", "curve"});
            return Vec2{key["x"].number(), key["y"].number()};
        };
        // The setup position was scaled when the bone was read, so only the key's offset is scaled
        // here. With a scale of 0.5, a setup x of 10 and a key x of 4 give 5 + 2 = 7.
        readKeys(keys.position, field.elements("translate"), animation.duration,
                 [&](const JsonField& key) { return setup.position + point(key) * scale_; });
        // Scale factors have no length in them, so scale_ stays out: a setup of 2 and a key of 1.5
        // give 3.
        readKeys(keys.scale, field.elements("scale"), animation.duration,
                 [&](const JsonField& key) { return setup.scale * point(key); });
        readKeys(keys.rotation, field.elements("rotate"), animation.duration, [&](const JsonField& key) {
            key.allowOnly({"time", "angle", "curve"});
            return setup.rotation + key["angle"].number();
        });
    }

    void readSlotKeys(const JsonField& field, Animation& animation) const {
        field.allowOnly({"attachment", "color"});
        Animation::SlotKeys& keys = animation.slots.emplace_back();
        keys.slot = lookUp(data_.slots, field.key(), field);
        readKeys(keys.attachment, field.elements("attachment"), animation.duration,
                 [&](const JsonField& key) -> std::optional<std::size_t> {
                     key.allowOnly({"time", "name"});
                     // Hiding the picture takes a written null; a key without "name" throws. The
                     // null must be caught here, since lookUp insists on a string.
                     if (key["name"].isNull()) return std::nullopt;
                     // The index counts within this slot's own choices, so a picture of another
                     // slot is not found.
                     return lookUp(data_.slots[keys.slot].choices, key["name"]);
                 });
        readKeys(keys.color, field.elements("color"), animation.duration, [](const JsonField& key) {
            key.allowOnly({"time", "color", "curve"});
            return readColor(key["color"]);
        });
    }

    const Atlas& atlas_;
    const Ref<Texture>& page_;
    float scale_;
    SkeletonData data_;
};

// The library's own messages quote the bad bytes, which have no place in a log.
nlohmann::json parse(std::string_view json) {
    try {
        return nlohmann::json::parse(json);
    } catch (const nlohmann::json::parse_error& error) {
        throw FormatError("not valid JSON at byte " + std::to_string(error.byte));
    } catch (const nlohmann::json::out_of_range&) {
        // The library raises this for a literal such as 1e999, which does not fit a double.
        throw FormatError("a number is too large");
    }
}

}  // namespace

SkeletonData readSkeleton(std::string_view json, const Atlas& atlas, const Ref<Texture>& page, float scale) {
    // The fields point into this document, so it has to stay alive until the reader is done. The
    // result holds copies of the strings and does not need it afterwards.
    const nlohmann::json document = parse(json);
    return Reader(atlas, page, scale).read(JsonField(document));
}

}  // namespace engine
