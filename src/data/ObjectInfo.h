#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

// One object an island spawns: what it is, where it comes in, and how long the game waits after
// it before asking for the next one.
class ObjectInfo : public engine::Ref {
public:
    // Builds a record from the three columns of a sequence table field; returns it autoreleased.
    static ObjectInfo* createObjectInfo(const std::string& type, const std::string& position,
                                        const std::string& time);

    bool initObjectInfo(const std::string& type, const std::string& position,
                        const std::string& time);
    // "keyword;depth[;path]": sets pos (from the visible size now), zpos, path and moving.
    void initPos(const std::string& position);
    // A new record with every field copied; autoreleased.
    ObjectInfo* getCopy() const;
    // One line for debugging output.
    std::string info() const;

    bool moving = false;
    std::int32_t zpos = 0;
    std::string type;
    std::string path;
    engine::Vec2 pos;
    float time = 0.0f;
};
