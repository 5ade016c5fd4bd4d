/*
 * Turns the text columns of a table field into a spawn record and duplicates finished records.
 * initObjectInfo sets plain defaults and then lets initPos overwrite them from the position text.
 * Screen points are computed from the visible size at that moment and stored as coordinates, so a
 * later change of size does not move them. getCopy takes over the computed fields and parses
 * nothing again.
 */
#include "data/ObjectInfo.h"

#include <cstdio>
#include <cstdlib>

#include "data/TextCut.h"
#include "engine/core/Stage.h"

namespace {

// The factors are fractions of the visible width and height, so a factor above 1 lies off the
// screen.
struct Keyword {
    const char* name;
    float widthFactor;
    float heightFactor;
    bool moving;
};

// Lower keywords (y below half the screen) put pickups in the sea, upper ones in the parrot's
// claws; x = 1.1 W is just beyond the right edge, where drifting things come in from.
constexpr Keyword kKeywords[] = {
    {"move", 1.1f, 0.13f, true},          {"move-up", 1.1f, 0.65f, true},
    {"left", 0.25f, 0.13f, false},        {"right", 0.6f, 0.13f, false},
    {"right-right", 0.85f, 0.13f, false}, {"up-left", 0.2f, 0.65f, false},
    {"up-right", 0.6f, 0.65f, false},     {"up-right-right", 0.8f, 0.75f, false},
};

}  // namespace

ObjectInfo* ObjectInfo::createObjectInfo(const std::string& type, const std::string& position,
                                         const std::string& time) {
    return engine::createWith<ObjectInfo>(
        [&](ObjectInfo* info) { return info->initObjectInfo(type, position, time); });
}

bool ObjectInfo::initObjectInfo(const std::string& type_, const std::string& position,
                                const std::string& time_) {
    type = type_;
    time = static_cast<float>(std::strtod(time_.c_str(), nullptr));
    // These defaults must come before initPos, which only ever turns moving on and leaves pos
    // alone when it does not know the keyword.
    moving = false;
    pos = {0.0f, 0.0f};
    initPos(position);
    return true;
}

void ObjectInfo::initPos(const std::string& position) {
    text_cut::Cut keywordCut = text_cut::cutAtFirst(position, ';');
    const std::string keyword(keywordCut.head);
    text_cut::Cut depthCut = text_cut::cutAtFirst(keywordCut.rest, ';');
    zpos = std::atoi(std::string(depthCut.head).c_str());

    const engine::Size visible = engine::Stage::instance().getVisibleSize();
    for (const Keyword& known : kKeywords) {
        if (keyword != known.name) continue;
        // With a visible size of 1000 by 600, "left" gives (250, 78).
        pos = {known.widthFactor * visible.width, known.heightFactor * visible.height};
        if (known.moving) moving = true;
        break;
    }

    // The second ";" decides, not the path text: "left;3" stays still, while "left;3;" moves with
    // an empty path.
    if (depthCut.found) {
        path = std::string(depthCut.rest);
        moving = true;
    }
}

ObjectInfo* ObjectInfo::getCopy() const {
    return engine::createWith<ObjectInfo>([this](ObjectInfo* copy) {
        copy->moving = moving;
        copy->zpos = zpos;
        copy->type = type;
        copy->path = path;
        copy->pos = pos;
        copy->time = time;
        return true;
    });
}

std::string ObjectInfo::info() const {
    const char* format = "type %s zpos %d pos %4.1f %4.1f time %4.1f";
    // The first call writes nothing and only measures. The buffer then gets one byte more for the
    // terminating zero, which the resize removes again.
    const int length =
        std::snprintf(nullptr, 0, format, type.c_str(), static_cast<int>(zpos), pos.x, pos.y, time);
    if (length <= 0) return {};
    std::string line(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(line.data(), line.size(), format, type.c_str(), static_cast<int>(zpos), pos.x,
                  pos.y, time);
    line.resize(static_cast<std::size_t>(length));
    return line;
}
