/*
 * Loading runs in stages: the path is normalized, a process-wide store of parsed files is asked
 * first, and only a miss reads and parses the text. The factory then records the shared result
 * under the caller's data name. Building a display looks up the armature first, then the atlas
 * recorded under the same name, so both loads have to come before it. Failures on the way are
 * reported and end in null, leaving what was recorded earlier as it was.
 */
#include "engine/skeleton/ArmatureFactory.h"

#include <algorithm>
#include <cstdint>
#include <map>

#include "engine/base/Log.h"
#include "engine/files/AssetFiles.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/SkeletonParser.h"
#include "engine/skeleton/TextureAtlasParser.h"

namespace engine {

namespace {

// Parsed files shared between factories: twenty crocodiles read their file once, and a kind
// that comes back later in the level (or in the next one) does not parse its file again in a
// play tick. The game has a few dozen such files of some kilobytes each; the most recently
// used ones stay parsed even while nothing holds them.
constexpr std::size_t kKeptFiles = 48;

// Keeps up to kKeptFiles parsed results by key and drops the least recently used one to make room.
// It holds shared pointers, so dropping an entry frees the data only if no factory or display
// still holds it.
template <class Data>
class SharedFiles {
public:
    std::shared_ptr<const Data> find(const std::string& key) {
        auto found = files_.find(key);
        if (found == files_.end()) return nullptr;
        // A hit counts as a use, which moves the entry away from eviction.
        found->second.lastUse = ++uses_;
        return found->second.data;
    }

    void keep(const std::string& key, std::shared_ptr<const Data> data) {
        // Replacing a key that is already present does not grow the map, so nothing is evicted
        // then. With 48 entries, a 49th key first pushes out the one with the smallest lastUse.
        if (files_.size() >= kKeptFiles && !files_.contains(key)) {
            auto oldest = std::min_element(files_.begin(), files_.end(), [](auto& a, auto& b) {
                return a.second.lastUse < b.second.lastUse;
            });
            files_.erase(oldest);
        }
        files_[key] = {std::move(data), ++uses_};
    }

private:
    struct Entry {
        std::shared_ptr<const Data> data;
        std::uint64_t lastUse = 0;
    };
    std::map<std::string, Entry> files_;
    // Raised before each stamp, so no two entries carry the same lastUse and the oldest is
    // unambiguous.
    std::uint64_t uses_ = 0;
};

// One store for each Data type: skeletons and atlases have separate limits and cannot evict each
// other.
template <class Data>
SharedFiles<Data>& sharedFiles() {
    static SharedFiles<Data> files;
    return files;
}

// "animations/Bat_tex.json" gives "animations"; a path without a slash gives an empty folder.
std::string folderOf(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string quoted(const std::string& text) {
    return "\"" + quoteInput(text) + "\"";
}

// The file's text, or empty after one report.
std::string readFile(const std::string& path, const char* what) {
    if (!AssetFiles::exists(path)) {
        // A pipe or a device in the file's place is named as what it is, not as missing.
        const std::string problem = AssetFiles::problemWith(path);
        // rfind with position 0 can match only at the start, so this is a prefix test.
        const bool notAFile = problem.rfind("not a regular file", 0) == 0;
        reportProblem(std::string(what) + " " + quoted(path) + " is " +
                      (notAFile ? problem : std::string("missing")));
        return {};
    }
    std::string text = AssetFiles::readOptionalText(path);
    if (text.empty()) reportProblem(std::string(what) + " " + quoted(path) + " is empty");
    return text;
}

}  // namespace

const SkeletonData* ArmatureFactory::loadSkeletonData(const std::string& path,
                                                      const std::string& dataName, float scale) {
    // Written as a negation so that NaN is refused too, along with zero and negative scales.
    if (!(scale > 0.0f)) {
        reportProblem("skeleton data " + quoted(path) + ": the scale should be positive");
        return nullptr;
    }
    std::string normalized;
    if (!AssetFiles::normalize(path, normalized)) {
        reportProblem("skeleton data " + quoted(path) + ": the path is refused");
        return nullptr;
    }
    // The scale belongs to the key because the parsed lengths are already multiplied by it: the
    // same file at 0.5 and at 1 needs two entries, ending in "@0.500000" and "@1.000000".
    const std::string key = AssetFiles::fullPath(normalized) + "@" + std::to_string(scale);
    std::shared_ptr<const SkeletonData> data = sharedFiles<SkeletonData>().find(key);
    if (!data) {
        std::string text = readFile(normalized, "skeleton data");
        if (text.empty()) return nullptr;
        std::string error;
        data = parseSkeletonData(text, scale, error);
        if (!data) {
            reportProblem("skeleton data " + quoted(path) + " is broken: " + error);
            return nullptr;
        }
        sharedFiles<SkeletonData>().keep(key, data);
    }
    // Reached only after a successful load, so a failed reload keeps the earlier entry. The
    // replacement goes to the end, which also moves it last in the search order of
    // buildArmatureDisplay.
    std::erase_if(skeletons_, [&](const SkeletonEntry& e) { return e.name == dataName; });
    skeletons_.push_back({dataName, data});
    return data.get();
}

const TextureAtlasData* ArmatureFactory::loadTextureAtlasData(const std::string& path,
                                                              const std::string& dataName) {
    std::string normalized;
    if (!AssetFiles::normalize(path, normalized)) {
        reportProblem("texture atlas " + quoted(path) + ": the path is refused");
        return nullptr;
    }
    const std::string key = AssetFiles::fullPath(normalized);
    std::shared_ptr<const TextureAtlasData> data = sharedFiles<TextureAtlasData>().find(key);
    if (!data) {
        std::string text = readFile(normalized, "texture atlas");
        if (text.empty()) return nullptr;
        std::string error;
        data = parseTextureAtlasData(text, folderOf(normalized), error);
        if (!data) {
            reportProblem("texture atlas " + quoted(path) + " is broken: " + error);
            return nullptr;
        }
        // Kept before the picture is loaded: if the picture fails, a later try need not parse the
        // file again.
        sharedFiles<TextureAtlasData>().keep(key, data);
    }
    // Requested on every call, even when the parsed atlas came from the store, since the store
    // holds no textures.
    Texture* texture = TextureCache::instance().addImage(data->imagePath);
    if (!texture) return nullptr;  // the texture cache has said which picture is missing
    std::erase_if(atlases_, [&](const AtlasEntry& e) { return e.name == dataName; });
    atlases_.push_back({dataName, data, texture});
    return data.get();
}

// The result points into atlases_, so it is valid only until the next load or clear changes that
// vector.
const ArmatureFactory::AtlasEntry* ArmatureFactory::findAtlas(const std::string& dataName) const {
    for (const AtlasEntry& entry : atlases_) {
        if (entry.name == dataName) return &entry;
    }
    return nullptr;
}

ArmatureDisplay* ArmatureFactory::buildArmatureDisplay(const std::string& armatureName,
                                                       const std::string& dataName) const {
    const SkeletonEntry* found = nullptr;
    const ArmatureData* armature = nullptr;
    for (const SkeletonEntry& entry : skeletons_) {
        if (!dataName.empty() && entry.name != dataName) continue;
        armature = entry.data->findArmature(armatureName);
        if (armature) {
            found = &entry;
            break;
        }
    }
    if (!armature) {
        reportProblem("no armature " + quoted(armatureName) + " in the skeleton data loaded" +
                      (dataName.empty() ? std::string() : " as " + quoted(dataName)));
        return nullptr;
    }
    // Uses the name of the entry that matched, because dataName may be empty when all skeletons
    // were searched.
    const AtlasEntry* atlas = findAtlas(found->name);
    if (!atlas) {
        reportProblem("armature " + quoted(armatureName) + ": no texture atlas loaded as " +
                      quoted(found->name));
        return nullptr;
    }
    ArmatureDisplay* display =
        ArmatureDisplay::create(found->data, *armature, atlas->data, atlas->texture.get());
    if (display) {
        // Missing pictures are reported but do not stop the build; the display is still returned.
        for (const std::string& picture : display->getArmature()->getMissingPictures()) {
            reportProblem("armature " + quoted(armatureName) + ": the atlas has no picture " +
                          quoted(picture));
        }
    }
    return display;
}

// The name has to match exactly; unlike in buildArmatureDisplay, an empty one does not search
// everything.
const SkeletonData* ArmatureFactory::getSkeletonData(const std::string& dataName) const {
    for (const SkeletonEntry& entry : skeletons_) {
        if (entry.name == dataName) return entry.data.get();
    }
    return nullptr;
}

const TextureAtlasData* ArmatureFactory::getTextureAtlasData(const std::string& dataName) const {
    const AtlasEntry* entry = findAtlas(dataName);
    return entry ? entry->data.get() : nullptr;
}

// Drops only this factory's references; the parsed files stay in the shared stores until evicted,
// so loading them again can skip the parsing.
void ArmatureFactory::clear() {
    skeletons_.clear();
    atlases_.clear();
}

}  // namespace engine
