/*
 * Looks up members of JSON objects, checks their type and range, and copies accepted values into
 * the caller's variables. The typed reads go through member() and report a problem to fail(), with
 * a path built by at(). The error stays set for the life of the Reader, so callers stop at the
 * first false result or ask ok().
 */
#include "engine/skeleton/JsonReading.h"

#include <cmath>

namespace engine::skeletonjson {

// Keeps the first problem and drops later ones. Returns false so that a caller can report and
// leave in one statement.
bool Reader::fail(const std::string& where, const std::string& what) {
    if (error_.empty()) error_ = where.empty() ? what : where + ": " + what;
    return false;
}

const nlohmann::json* Reader::member(const nlohmann::json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

bool Reader::text(const nlohmann::json& object, const char* key, const std::string& where,
                  std::string& out, bool required) {
    const nlohmann::json* value = member(object, key);
    // A missing optional member leaves out as it was, so callers put the default there beforehand.
    // A JSON null counts as present and fails the type test.
    if (!value) return required ? fail(at(where, key), "missing") : true;
    if (!value->is_string()) return fail(at(where, key), "should be a text");
    out = value->get_ref<const std::string&>();
    return true;
}

bool Reader::number(const nlohmann::json& object, const char* key, const std::string& where,
                    float& out, bool required) {
    const nlohmann::json* value = member(object, key);
    if (!value) return required ? fail(at(where, key), "missing") : true;
    if (!value->is_number()) return fail(at(where, key), "should be a number");
    double d = value->get<double>();
    if (!std::isfinite(d) || std::fabs(d) > 1e9) return fail(at(where, key), "out of range");
    out = static_cast<float>(d);
    return true;
}

bool Reader::integer(const nlohmann::json& object, const char* key, const std::string& where,
                     int& out, bool required) {
    const nlohmann::json* value = member(object, key);
    if (!value) return required ? fail(at(where, key), "missing") : true;
    // A number written as 1.0 is held as floating point and is refused, although it is whole.
    if (!value->is_number_integer()) return fail(at(where, key), "should be a whole number");
    long long v = value->get<long long>();
    if (v < -1000000000LL || v > 1000000000LL) return fail(at(where, key), "out of range");
    out = static_cast<int>(v);
    return true;
}

// Null means either a missing optional member or a recorded problem; with required false, callers
// need ok() to tell them apart.
const nlohmann::json* Reader::array(const nlohmann::json& object, const char* key,
                                    const std::string& where, bool required) {
    const nlohmann::json* value = member(object, key);
    if (!value) {
        if (required) fail(at(where, key), "missing");
        return nullptr;
    }
    if (!value->is_array()) {
        fail(at(where, key), "should be a list");
        return nullptr;
    }
    return value;
}

std::string at(const std::string& where, const char* key) {
    return where.empty() ? std::string(key) : where + "." + key;
}

std::string at(const std::string& where, const char* key, std::size_t index) {
    return at(where, key) + "[" + std::to_string(index) + "]";
}

}  // namespace engine::skeletonjson
