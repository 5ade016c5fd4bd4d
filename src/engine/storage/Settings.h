#pragma once

#include <string>

namespace engine {

// The player's stored settings: a persistent key-value store. Every read and write goes to the
// store at once; a write is durable when it returns. A read of a key that was never written
// returns the default given.
class Settings {
public:
    static Settings& shared();

    bool getBool(const std::string& key, bool defaultValue);
    int getInt(const std::string& key, int defaultValue);
    std::string getString(const std::string& key, const std::string& defaultValue);
    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);
    void setString(const std::string& key, const std::string& value);
};

}  // namespace engine
