/*
 * Turns the text of a skeleton file into SkeletonData, or into an error text when something in it
 * is refused. parseSkeletonData() parses the JSON and hands the root to a SkeletonReader, which
 * walks down through armatures, bones, slots and animations. Names that refer to bones, slots and
 * pictures are resolved to vector indices on the way, so whatever is referred to has to be read
 * before whatever refers to it. The reading methods share one Reader, which holds the first fault;
 * a false or null result travels straight back up and the partly filled data is dropped.
 */
#include "engine/skeleton/SkeletonParser.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/skeleton/JsonReading.h"

namespace engine {

namespace {

using nlohmann::json;
using skeletonjson::at;
using skeletonjson::Reader;

// read() compares both values exactly and refuses any other format or version before it looks at
// the contents.
constexpr const char* kFormat = "brinehook-skeleton";
constexpr int kVersion = 1;
// Key times may sit this far past the end of a pass (rounding in hand-written files).
constexpr float kTimeSlack = 1e-4f;

// Serves a single file: the fault kept in in_ is not cleared between reads. The bool methods
// return false only after a fault has been recorded, so their callers just pass the result on.
class SkeletonReader {
public:
    SkeletonReader(float scale) : scale_(scale) {}

    std::shared_ptr<SkeletonData> read(const json& root);
    const std::string& error() const { return in_.error(); }

private:
    bool readArmature(const json& object, const std::string& where, ArmatureData& out);
    bool readBone(const json& object, const std::string& where, const ArmatureData& armature,
                  BoneData& out);
    bool readSlot(const json& object, const std::string& where, const ArmatureData& armature,
                  SlotData& out);
    bool readAnimation(const json& object, const std::string& where, const ArmatureData& armature,
                       AnimationData& out);
    bool readTransform(const json& object, const std::string& where, BoneTransform& out);
    bool readEasing(const json& key, const std::string& where, KeyEasing& out);
    // last carries the time of the previous key from call to call within one track.
    bool readKeyTime(const json& key, const std::string& where, float duration, float& last,
                     float& out);

    template <class Key, class ReadValue>
    bool readKeys(const json& track, const char* name, const std::string& where, float duration,
                  std::vector<Key>& out, ReadValue readValue);

    Reader in_;
    // Applied to lengths only, which are the x and y of transforms and of translate keys. Angles,
    // scale factors and opacities stay as written.
    float scale_;
};

// Returns null at the first fault, with the reason left in error().
std::shared_ptr<SkeletonData> SkeletonReader::read(const json& root) {
    if (!root.is_object()) {
        in_.fail("", "the file should hold one JSON object");
        return nullptr;
    }
    std::string format;
    if (!in_.text(root, "format", "", format, true)) return nullptr;
    if (format != kFormat) {
        in_.fail("format", "should be \"" + std::string(kFormat) + "\"");
        return nullptr;
    }
    int version = 0;
    if (!in_.integer(root, "version", "", version, true)) return nullptr;
    if (version != kVersion) {
        in_.fail("version", "version " + std::to_string(version) + " is not known");
        return nullptr;
    }
    auto data = std::make_shared<SkeletonData>();
    data->scale = scale_;
    if (!in_.text(root, "name", "", data->name, false)) return nullptr;
    const json* armatures = in_.array(root, "armatures", "", true);
    if (!armatures) return nullptr;
    // Armature names must be unique because findArmature() returns the first match, which would
    // leave a second one of the same name out of reach.
    std::set<std::string> names;
    for (std::size_t i = 0; i < armatures->size(); ++i) {
        std::string where = at("", "armatures", i);
        ArmatureData armature;
        if (!readArmature((*armatures)[i], where, armature)) return nullptr;
        // The set keeps its own copy of the name, so the armature can be moved away afterwards.
        if (!names.insert(armature.name).second) {
            in_.fail(where, "a second armature named \"" + armature.name + "\"");
            return nullptr;
        }
        data->armatures.push_back(std::move(armature));
    }
    return data;
}

// Fills out in a fixed order: bones, then slots, then animations. Slots look up their bone in
// out.bones, and animations look up both bones and slots, so changing the order would make valid
// names fail.
bool SkeletonReader::readArmature(const json& object, const std::string& where, ArmatureData& out) {
    if (!object.is_object()) return in_.fail(where, "should be an object");
    if (!in_.text(object, "name", where, out.name, true)) return false;
    if (out.name.empty()) return in_.fail(at(where, "name"), "is empty");
    const json* bones = in_.array(object, "bones", where, true);
    if (!bones) return false;
    if (bones->empty()) return in_.fail(at(where, "bones"), "an armature needs a bone");
    for (std::size_t i = 0; i < bones->size(); ++i) {
        BoneData bone;
        // out holds just the bones before this one, and the new bone is added after it has been
        // read. A parent index is therefore smaller than the bone's own, which rules out cycles
        // and lets poses be worked out in one forward pass.
        if (!readBone((*bones)[i], at(where, "bones", i), out, bone)) return false;
        out.bones.push_back(std::move(bone));
    }
    const json* slots = in_.array(object, "slots", where, false);
    // A null slots may mean a missing list, which is allowed, or a member of the wrong type, which
    // is not; ok() tells which.
    if (!in_.ok()) return false;
    if (slots) {
        for (std::size_t i = 0; i < slots->size(); ++i) {
            SlotData slot;
            // Sets the default before readSlot(), which replaces it only when the file gives a z.
            // Three slots of which only the last has a z, of 0, get 0, 1 and 0, and are drawn in
            // the order 0, 2, 1.
            slot.z = static_cast<int>(i);
            if (!readSlot((*slots)[i], at(where, "slots", i), out, slot)) return false;
            out.slots.push_back(std::move(slot));
        }
    }
    // Sorts indices and leaves the slots in place, because slot timelines refer to slots by their
    // position in the file. The sort has to be stable to keep slots of equal z in file order.
    for (std::size_t i = 0; i < out.slots.size(); ++i) out.drawOrder.push_back(static_cast<int>(i));
    std::stable_sort(out.drawOrder.begin(), out.drawOrder.end(), [&](int l, int r) {
        return out.slots[static_cast<std::size_t>(l)].z < out.slots[static_cast<std::size_t>(r)].z;
    });
    const json* animations = in_.array(object, "animations", where, false);
    if (!in_.ok()) return false;
    if (animations) {
        for (std::size_t i = 0; i < animations->size(); ++i) {
            AnimationData animation;
            std::string place = at(where, "animations", i);
            if (!readAnimation((*animations)[i], place, out, animation)) return false;
            // Looked up before the animation is added, since it would otherwise find itself.
            if (out.findAnimation(animation.name)) {
                return in_.fail(place, "a second animation named \"" + animation.name + "\"");
            }
            out.animations.push_back(std::move(animation));
        }
    }
    return true;
}

// Used for a bone's rest pose and for a picture's placement. Missing members keep the defaults of
// BoneTransform, so out should come in fresh. Callers check first that object is an object; on
// anything else each member would simply read as missing.
bool SkeletonReader::readTransform(const json& object, const std::string& where,
                                   BoneTransform& out) {
    if (!in_.number(object, "x", where, out.x, false) ||
        !in_.number(object, "y", where, out.y, false) ||
        !in_.number(object, "rotation", where, out.rotation, false) ||
        !in_.number(object, "scaleX", where, out.scaleX, false) ||
        !in_.number(object, "scaleY", where, out.scaleY, false)) {
        return false;
    }
    // With a load scale of 0.5, an x of 40 becomes 20, while rotation and scaleX are unchanged.
    out.x *= scale_;
    out.y *= scale_;
    return true;
}

// armature holds the bones read so far, which is what both the duplicate test and the parent
// lookup rely on.
bool SkeletonReader::readBone(const json& object, const std::string& where,
                              const ArmatureData& armature, BoneData& out) {
    if (!object.is_object()) return in_.fail(where, "should be an object");
    if (!in_.text(object, "name", where, out.name, true)) return false;
    if (out.name.empty()) return in_.fail(at(where, "name"), "is empty");
    if (armature.findBone(out.name) >= 0) {
        return in_.fail(where, "a second bone named \"" + out.name + "\"");
    }
    std::string parent;
    if (!in_.text(object, "parent", where, parent, false)) return false;
    // An empty parent is treated like a missing one: the index stays -1 and the bone is a root.
    if (!parent.empty()) {
        out.parent = armature.findBone(parent);
        if (out.parent < 0) {
            return in_.fail(at(where, "parent"),
                            "\"" + parent + "\" is not a bone listed before this one");
        }
    }
    return readTransform(object, where, out.rest);
}

// Expects all bones of armature to be present, and out.z to hold the default draw order already.
bool SkeletonReader::readSlot(const json& object, const std::string& where,
                              const ArmatureData& armature, SlotData& out) {
    if (!object.is_object()) return in_.fail(where, "should be an object");
    if (!in_.text(object, "name", where, out.name, true)) return false;
    if (out.name.empty()) return in_.fail(at(where, "name"), "is empty");
    if (armature.findSlot(out.name) >= 0) {
        return in_.fail(where, "a second slot named \"" + out.name + "\"");
    }
    std::string bone;
    if (!in_.text(object, "bone", where, bone, true)) return false;
    out.bone = armature.findBone(bone);
    if (out.bone < 0) return in_.fail(at(where, "bone"), "no bone named \"" + bone + "\"");
    if (!in_.integer(object, "z", where, out.z, false)) return false;
    if (!in_.number(object, "opacity", where, out.opacity, false)) return false;
    // Also covers a slot without an opacity, which keeps 255 and passes.
    if (out.opacity < 0.0f || out.opacity > 255.0f) {
        return in_.fail(at(where, "opacity"), "should lie in 0..255");
    }
    const json* pictures = in_.array(object, "pictures", where, false);
    if (!in_.ok()) return false;
    if (pictures) {
        for (std::size_t i = 0; i < pictures->size(); ++i) {
            std::string place = at(where, "pictures", i);
            const json& entry = (*pictures)[i];
            if (!entry.is_object()) return in_.fail(place, "should be an object");
            SlotPictureData picture;
            if (!in_.text(entry, "name", place, picture.name, true)) return false;
            if (picture.name.empty()) return in_.fail(at(place, "name"), "is empty");
            if (!readTransform(entry, place, picture.placement)) return false;
            out.pictures.push_back(std::move(picture));
        }
    }
    // Without a "picture" member the slot starts with its first picture, or with nothing when it
    // has none.
    out.restPicture = out.pictures.empty() ? -1 : 0;
    // Looked up through member() because text() would leave the same empty string for a missing
    // member and for an empty one. They differ here: missing keeps the first picture, while empty
    // shows nothing.
    if (const json* shown = Reader::member(object, "picture")) {
        if (!shown->is_string()) return in_.fail(at(where, "picture"), "should be a text");
        const std::string& name = shown->get_ref<const std::string&>();
        out.restPicture = -1;
        // The loop runs to the end, so the last of several equal names wins: with pictures a, b,
        // a, the name a gives index 2. Picture keys in readAnimation() are matched the same way.
        for (std::size_t i = 0; i < out.pictures.size() && !name.empty(); ++i) {
            if (out.pictures[i].name == name) out.restPicture = static_cast<int>(i);
        }
        if (!name.empty() && out.restPicture < 0) {
            return in_.fail(at(where, "picture"), "\"" + name + "\" is not among its pictures");
        }
    }
    return true;
}

// A key without "ease" is linear. The "curve" list is required for the Curve kind and is not
// looked at for the others, whose control points keep their defaults.
bool SkeletonReader::readEasing(const json& key, const std::string& where, KeyEasing& out) {
    std::string name = "linear";
    if (!in_.text(key, "ease", where, name, false)) return false;
    std::optional<EaseKind> kind = KeyEasing::kindFromName(name);
    if (!kind) return in_.fail(at(where, "ease"), "no easing named \"" + name + "\"");
    out.kind = *kind;
    if (out.kind != EaseKind::Curve) return true;
    const json* curve = in_.array(key, "curve", where, true);
    if (!curve) return false;
    if (curve->size() != 4) return in_.fail(at(where, "curve"), "needs x1, y1, x2, y2");
    float values[4];
    for (std::size_t i = 0; i < 4; ++i) {
        if (!(*curve)[i].is_number()) return in_.fail(at(where, "curve"), "needs four numbers");
        values[i] = (*curve)[i].get<float>();
    }
    // With x1 and x2 in 0..1 the curve does not turn back in time, so each moment has one value.
    // y1 and y2 may lie outside that range, which lets a curve overshoot.
    if (values[0] < 0 || values[0] > 1 || values[2] < 0 || values[2] > 1) {
        return in_.fail(at(where, "curve"), "x1 and x2 should lie in 0..1");
    }
    out.x1 = values[0];
    out.y1 = values[1];
    out.x2 = values[2];
    out.y2 = values[3];
    return true;
}

// Reads one key's time and checks it against both the animation's duration and the previous key.
bool SkeletonReader::readKeyTime(const json& key, const std::string& where, float duration,
                                 float& last, float& out) {
    if (!in_.number(key, "time", where, out, true)) return false;
    if (out < 0.0f || out > duration + kTimeSlack) {
        return in_.fail(at(where, "time"), "should lie within the animation's duration");
    }
    // Equal times pass, so two keys may share a moment and make the value jump there.
    if (out < last) return in_.fail(at(where, "time"), "keys should be in time order");
    // Pulls a time within the slack back to the end of the pass: with a duration of 0.5, 0.50005
    // is stored as 0.5, while 0.501 was refused above. last takes the shortened time, so a further
    // key within the slack is compared with what was stored.
    out = std::min(out, duration);
    last = out;
    return true;
}

// Shared loop for the kinds of track. It handles the list, the order and the time of the keys, and
// leaves the remaining members to readValue(entry, place, key), which must record a fault before
// it returns false. A missing track is allowed and leaves out empty.
template <class Key, class ReadValue>
bool SkeletonReader::readKeys(const json& track, const char* name, const std::string& where,
                              float duration, std::vector<Key>& out, ReadValue readValue) {
    const json* keys = in_.array(track, name, where, false);
    if (!in_.ok()) return false;
    if (!keys) return true;
    // Starts anew for each track, so the order of times matters only within one track.
    float last = 0.0f;
    for (std::size_t i = 0; i < keys->size(); ++i) {
        std::string place = at(where, name, i);
        const json& entry = (*keys)[i];
        if (!entry.is_object()) return in_.fail(place, "should be an object");
        Key key;
        if (!readKeyTime(entry, place, duration, last, key.time)) return false;
        if (!readValue(entry, place, key)) return false;
        out.push_back(key);
    }
    return true;
}

// Expects the bones and slots of armature to be complete, since tracks name them and are stored
// with their indices. The duration has to be read before the tracks, because key times are checked
// against it.
bool SkeletonReader::readAnimation(const json& object, const std::string& where,
                                   const ArmatureData& armature, AnimationData& out) {
    if (!object.is_object()) return in_.fail(where, "should be an object");
    if (!in_.text(object, "name", where, out.name, true)) return false;
    if (out.name.empty()) return in_.fail(at(where, "name"), "is empty");
    if (!in_.number(object, "duration", where, out.duration, true)) return false;
    if (out.duration < 0.0f) return in_.fail(at(where, "duration"), "should not be negative");
    if (!in_.integer(object, "playTimes", where, out.playTimes, false)) return false;
    // A missing playTimes keeps the default of 1 and passes. Negative counts all become -1, so -3
    // ends up as -1.
    if (out.playTimes == 0) {
        return in_.fail(at(where, "playTimes"),
                        "should be a count of 1 or more, or -1 for endless");
    }
    if (out.playTimes < 0) out.playTimes = -1;

    const json* bones = in_.array(object, "bones", where, false);
    if (!in_.ok()) return false;
    // The test of bones in the condition skips the loop when the optional list is missing.
    for (std::size_t i = 0; bones && i < bones->size(); ++i) {
        std::string place = at(where, "bones", i);
        const json& track = (*bones)[i];
        if (!track.is_object()) return in_.fail(place, "should be an object");
        BoneTimeline timeline;
        std::string bone;
        if (!in_.text(track, "bone", place, bone, true)) return false;
        timeline.bone = armature.findBone(bone);
        if (timeline.bone < 0) return in_.fail(at(place, "bone"), "no bone named \"" + bone + "\"");
        // Makes the value reader for a two-number key. fallback stands in for a missing member and
        // factor multiplies the result. A translate key with only x 10, at a load scale of 2,
        // gives (20, 0); a scale key with only x 2 gives (2, 1).
        auto pair = [&](const char* xName, const char* yName, float fallback, float factor) {
            // Captures by copy because the returned lambda outlives this call of pair; references
            // to its parameters would dangle by the time readKeys() runs it.
            return [=, this](const json& key, const std::string& at, PairKey& value) {
                value.x = value.y = fallback;
                if (!in_.number(key, xName, at, value.x, false) ||
                    !in_.number(key, yName, at, value.y, false)) {
                    return false;
                }
                value.x *= factor;
                value.y *= factor;
                return readEasing(key, at, value.ease);
            };
        };
        // Translation is a length and takes the load scale. The scale track holds factors, so it
        // falls back to 1 and is not multiplied.
        if (!readKeys(track, "translate", place, out.duration, timeline.translate,
                      pair("x", "y", 0.0f, scale_)) ||
            !readKeys(track, "scale", place, out.duration, timeline.scale,
                      pair("x", "y", 1.0f, 1.0f)) ||
            !readKeys(track, "rotate", place, out.duration, timeline.rotate,
                      [&](const json& key, const std::string& at, ScalarKey& k) {
                          // Unlike x and y above, the angle has no fallback: a rotate key without
                          // it is refused.
                          return in_.number(key, "angle", at, k.value, true) &&
                                 readEasing(key, at, k.ease);
                      })) {
            return false;
        }
        out.bones.push_back(std::move(timeline));
    }

    const json* slots = in_.array(object, "slots", where, false);
    if (!in_.ok()) return false;
    for (std::size_t i = 0; slots && i < slots->size(); ++i) {
        std::string place = at(where, "slots", i);
        const json& track = (*slots)[i];
        if (!track.is_object()) return in_.fail(place, "should be an object");
        SlotTimeline timeline;
        std::string slotName;
        if (!in_.text(track, "slot", place, slotName, true)) return false;
        timeline.slot = armature.findSlot(slotName);
        if (timeline.slot < 0) {
            return in_.fail(at(place, "slot"), "no slot named \"" + slotName + "\"");
        }
        // Picture keys are resolved against this slot's own list, so the same name may give
        // different indices in different slots.
        const SlotData& slot = armature.slots[static_cast<std::size_t>(timeline.slot)];
        // The && keeps the picture track from being read once the opacity track has failed.
        bool fine = readKeys(track, "opacity", place, out.duration, timeline.opacity,
                             [&](const json& key, const std::string& at, ScalarKey& k) {
                                 if (!in_.number(key, "value", at, k.value, true)) return false;
                                 if (k.value < 0.0f || k.value > 255.0f) {
                                     return in_.fail(at, "opacity should lie in 0..255");
                                 }
                                 return readEasing(key, at, k.ease);
                             }) &&
                    readKeys(track, "picture", place, out.duration, timeline.picture,
                             [&](const json& key, const std::string& at, PictureKey& k) {
                                 std::string name;
                                 // The name must be present but may be empty: an empty name leaves
                                 // the index at -1 and hides the slot from that time on, while an
                                 // unknown name is a fault. No easing is read, as a PictureKey has
                                 // none.
                                 if (!in_.text(key, "name", at, name, true)) return false;
                                 k.picture = -1;
                                 for (std::size_t p = 0; p < slot.pictures.size(); ++p) {
                                     if (slot.pictures[p].name == name) {
                                         k.picture = static_cast<int>(p);
                                     }
                                 }
                                 if (!name.empty() && k.picture < 0) {
                                     return in_.fail(
                                         at, "\"" + name + "\" is not among the slot's pictures");
                                 }
                                 return true;
                             });
        if (!fine) return false;
        out.slots.push_back(std::move(timeline));
    }
    return true;
}

}  // namespace

// error is cleared first, so after a success it is empty whatever it held before.
std::shared_ptr<SkeletonData> parseSkeletonData(const std::string& text, float scale,
                                                std::string& error) {
    error.clear();
    // The last argument turns parse exceptions off; bad syntax then gives a discarded value,
    // tested next.
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        error = "not valid JSON";
        return nullptr;
    }
    SkeletonReader reader(scale);
    std::shared_ptr<SkeletonData> data;
    try {
        data = reader.read(root);
    } catch (const std::exception& e) {
        // The reader checks every type before reading it; this is the last line of defence.
        error = std::string("unreadable: ") + e.what();
        return nullptr;
    }
    // A null result from read() comes with its reason in the reader, which is copied out before
    // the reader goes away.
    if (!data) error = reader.error();
    return data;
}

}  // namespace engine
