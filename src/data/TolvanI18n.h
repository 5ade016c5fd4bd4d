#pragma once

#include <map>
#include <string>

// The game's texts in the device's language, read once from "texts/strings.<code>.txt" with the
// English file as fallback.
class TolvanI18n {
public:
    static constexpr const char* kFallbackPath = "texts/strings.en.txt";

    static TolvanI18n* getInstance();
    // The text under the key; empty for a key the file does not define.
    static std::string tr(const std::string& key);

    // Reads the texts again in the device's language now (after the player chose another).
    static void reload();

    // Chooses and reads the language file now.
    TolvanI18n();
    // Builds the table from a text in the language file format instead.
    static TolvanI18n fromText(const std::string& text);
    virtual ~TolvanI18n() = default;

    // The file for a device language code; English when the code is missing or not a plain
    // language code.
    static std::string pathForLanguage(const std::string& languageCode);
    // Adds the entries of a text in the file format (later keys replace earlier ones).
    void parse(const std::string& text);
    const std::string& text(const std::string& key);
    const std::map<std::string, std::string>& getTexts() const { return texts; }

private:
    struct Empty {};
    explicit TolvanI18n(Empty) {}

    std::map<std::string, std::string> texts;
};
