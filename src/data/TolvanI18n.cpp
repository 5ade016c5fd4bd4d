#include "data/TolvanI18n.h"

#include "data/TextCut.h"
#include "engine/base/Log.h"
#include "engine/files/AssetFiles.h"
#include "engine/files/Device.h"

namespace {

// The code ends up in a file path, so only letters make it there.
std::string plainLanguageCode(const std::string& code) {
    if (code.size() < 2 || code.size() > 3) return {};
    std::string lower;
    for (char c : code) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c < 'a' || c > 'z') return {};
        lower += c;
    }
    return lower;
}

}  // namespace

TolvanI18n* TolvanI18n::getInstance() {
    static TolvanI18n instance;
    return &instance;
}

std::string TolvanI18n::tr(const std::string& key) {
    return getInstance()->text(key);
}

void TolvanI18n::reload() {
    TolvanI18n fresh;
    getInstance()->texts.swap(fresh.texts);
}

TolvanI18n::TolvanI18n() {
    const std::string path = pathForLanguage(engine::Device::languageCode());
    // A language we have no texts for is normal, not a fault: English stands in quietly.
    std::string content = engine::AssetFiles::readOptionalText(path);
    if (content.empty() && path != kFallbackPath)
        content = engine::AssetFiles::readText(kFallbackPath);
    if (content.empty())
        engine::reportProblem(std::string("no texts found (") + kFallbackPath + ")");
    parse(content);
}

TolvanI18n TolvanI18n::fromText(const std::string& text) {
    TolvanI18n table{Empty{}};
    table.parse(text);
    return table;
}

std::string TolvanI18n::pathForLanguage(const std::string& languageCode) {
    const std::string code = plainLanguageCode(languageCode);
    if (code.empty()) return kFallbackPath;
    return "texts/strings." + code + ".txt";
}

void TolvanI18n::parse(const std::string& content) {
    std::string* continued = nullptr;
    for (std::string_view line : text_cut::lines(content)) {
        std::string* value = continued;
        if (value) {
            // A continuation line is taken whole, ":" and all.
            *value += '\n';
            *value += line;
        } else {
            text_cut::Cut entry = text_cut::cutAtFirst(line, ':');
            if (!entry.found) continue;  // a note between entries
            value = &texts[std::string(entry.head)];
            *value = std::string(entry.rest);
        }
        // A value whose first backslash is its last character goes on on the next line.
        const std::size_t backslash = value->find('\\');
        if (backslash != std::string::npos && backslash + 1 == value->size()) {
            value->pop_back();
            continued = value;
        } else {
            continued = nullptr;
        }
    }
}

const std::string& TolvanI18n::text(const std::string& key) {
    auto found = texts.find(key);
    if (found != texts.end()) return found->second;
    engine::reportProblem("no text for the key '" + key + "'");
    return texts[key];
}
