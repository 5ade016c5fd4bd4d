// Writes the game's languages (PlayerSettings::languages) as JSON for the art tools, which take
// the words they draw into pictures from the texts of the first one: languages_json FILE. The
// file is rewritten only when its text changes, so the pictures built from it stay up to date.
#include <nlohmann/json.hpp>
#include <string>

#include "TableExport.h"
#include "data/PlayerSettings.h"
#include "data/TolvanI18n.h"

int main(int argc, char** argv) {
    nlohmann::json languages = nlohmann::json::array();
    for (const std::string& code : PlayerSettings::languages()) {
        languages.push_back({{"code", code}, {"texts", TolvanI18n::pathForLanguage(code)}});
    }
    return exportTable(argc, argv, "languages_json", nlohmann::json{{"languages", languages}});
}
