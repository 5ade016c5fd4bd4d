#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace engine::skeletonjson {

// Checked reads of a parsed JSON document: nothing here throws, a wrong type or a missing
// required field records the first problem with its place ("armatures[0].bones[2].name: ...").
class Reader {
public:
    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    bool fail(const std::string& where, const std::string& what);

    // The member key of object, or null when missing.
    static const nlohmann::json* member(const nlohmann::json& object, const char* key);

    bool text(const nlohmann::json& object, const char* key, const std::string& where,
              std::string& out, bool required);
    bool number(const nlohmann::json& object, const char* key, const std::string& where, float& out,
                bool required);
    bool integer(const nlohmann::json& object, const char* key, const std::string& where, int& out,
                 bool required);
    // An array member; a missing optional one reads as null with no problem.
    const nlohmann::json* array(const nlohmann::json& object, const char* key,
                                const std::string& where, bool required);

private:
    std::string error_;
};

std::string at(const std::string& where, const char* key);
std::string at(const std::string& where, const char* key, std::size_t index);

}  // namespace engine::skeletonjson
