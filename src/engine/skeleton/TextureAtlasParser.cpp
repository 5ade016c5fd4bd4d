/*
 * Turns the text of an atlas file into TextureAtlasData, or into an error text.
 * parseTextureAtlasData() parses the JSON, and readAtlas() checks the header first and then each
 * picture, whose rectangle is tested against the atlas size read before it. The first fault ends
 * the reading and is kept in the Reader that both functions share. Pictures go into a vector and,
 * by name, into an index that points back into it.
 */
#include "engine/skeleton/TextureAtlasParser.h"

#include <nlohmann/json.hpp>

#include "engine/skeleton/JsonReading.h"

namespace engine {

namespace {

using nlohmann::json;
using skeletonjson::at;
using skeletonjson::Reader;

constexpr const char* kFormat = "brinehook-atlas";
constexpr int kVersion = 1;

// Returns null after recording a fault in in, and drops what was read up to then.
std::shared_ptr<TextureAtlasData> readAtlas(const json& root, const std::string& folder,
                                            Reader& in) {
    if (!root.is_object()) {
        in.fail("", "the file should hold one JSON object");
        return nullptr;
    }
    std::string format;
    int version = 0;
    if (!in.text(root, "format", "", format, true)) return nullptr;
    if (format != kFormat) {
        in.fail("format", "should be \"" + std::string(kFormat) + "\"");
        return nullptr;
    }
    if (!in.integer(root, "version", "", version, true)) return nullptr;
    if (version != kVersion) {
        in.fail("version", "version " + std::to_string(version) + " is not known");
        return nullptr;
    }
    auto atlas = std::make_shared<TextureAtlasData>();
    std::string image;
    // name and pixelsPerUnit are optional and keep the defaults of TextureAtlasData, an empty name
    // and 1.
    if (!in.text(root, "name", "", atlas->name, false) ||
        !in.text(root, "image", "", image, true) ||
        !in.number(root, "width", "", atlas->width, true) ||
        !in.number(root, "height", "", atlas->height, true) ||
        !in.number(root, "pixelsPerUnit", "", atlas->pixelsPerUnit, false)) {
        return nullptr;
    }
    if (image.empty() || image.front() == '/') {
        in.fail("image", "should be a path relative to the atlas file");
        return nullptr;
    }
    if (atlas->width < 1 || atlas->height < 1) {
        in.fail("width", "the atlas picture needs a size");
        return nullptr;
    }
    if (atlas->pixelsPerUnit <= 0.0f) {
        in.fail("pixelsPerUnit", "should be positive");
        return nullptr;
    }
    // The folder "ui" and the image "hero.png" give "ui/hero.png"; with no folder the image path
    // is used as it is.
    atlas->imagePath = folder.empty() ? image : folder + "/" + image;

    const json* pictures = in.array(root, "pictures", "", true);
    if (!pictures) return nullptr;
    for (std::size_t i = 0; i < pictures->size(); ++i) {
        std::string where = at("", "pictures", i);
        const json& entry = (*pictures)[i];
        if (!entry.is_object()) {
            in.fail(where, "should be an object");
            return nullptr;
        }
        AtlasPicture picture;
        float x = 0, y = 0, w = 0, h = 0;
        if (!in.text(entry, "name", where, picture.name, true) ||
            !in.number(entry, "x", where, x, true) || !in.number(entry, "y", where, y, true) ||
            !in.number(entry, "width", where, w, true) ||
            !in.number(entry, "height", where, h, true)) {
            return nullptr;
        }
        if (picture.name.empty()) {
            in.fail(at(where, "name"), "is empty");
            return nullptr;
        }
        // Touching the edge is allowed: in an atlas 256 wide, x 200 with width 56 passes and width
        // 57 does not.
        if (w <= 0 || h <= 0 || x < 0 || y < 0 || x + w > atlas->width || y + h > atlas->height) {
            in.fail(where, "the rectangle should lie inside the atlas picture");
            return nullptr;
        }
        picture.region = {x, y, w, h};
        picture.frameSize = {w, h};
        // A picture without frame members counts as untrimmed: its frame is as large as the stored
        // part and the offset stays 0.
        float fw = w, fh = h;
        if (!in.number(entry, "frameX", where, picture.frameOffset.x, false) ||
            !in.number(entry, "frameY", where, picture.frameOffset.y, false) ||
            !in.number(entry, "frameWidth", where, fw, false) ||
            !in.number(entry, "frameHeight", where, fh, false)) {
            return nullptr;
        }
        // A frame offset above 0 therefore needs a larger frame: with w 30 and frameX 5,
        // frameWidth must be at least 35, and leaving it out is refused.
        if (fw < w || fh < h || picture.frameOffset.x < 0 || picture.frameOffset.y < 0 ||
            picture.frameOffset.x + w > fw || picture.frameOffset.y + h > fh) {
            in.fail(where, "the trimmed part should lie inside its frame");
            return nullptr;
        }
        picture.frameSize = {fw, fh};
        if (atlas->index.count(picture.name)) {
            in.fail(where, "a second picture named \"" + picture.name + "\"");
            return nullptr;
        }
        // Has to come before the push: the size is then the position the new picture will take,
        // and its name has not been moved away yet.
        atlas->index.emplace(picture.name, static_cast<int>(atlas->pictures.size()));
        atlas->pictures.push_back(std::move(picture));
    }
    return atlas;
}

}  // namespace

// folder goes in front of the image path. On failure the result is null and error holds the
// reason; on success error is empty.
std::shared_ptr<TextureAtlasData> parseTextureAtlasData(const std::string& text,
                                                        const std::string& folder,
                                                        std::string& error) {
    error.clear();
    // Reports bad syntax as a discarded value instead of throwing.
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        error = "not valid JSON";
        return nullptr;
    }
    Reader in;
    std::shared_ptr<TextureAtlasData> atlas;
    try {
        atlas = readAtlas(root, folder, in);
    } catch (const std::exception& e) {
        error = std::string("unreadable: ") + e.what();
        return nullptr;
    }
    if (!atlas) error = in.error();
    return atlas;
}

}  // namespace engine
