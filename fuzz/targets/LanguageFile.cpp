#include "FuzzTargets.h"
#include "data/TolvanI18n.h"

namespace fuzz_targets {

int languageFile(const std::uint8_t* data, std::size_t size) {
    TolvanI18n table = TolvanI18n::fromText(asText(data, size));
    // The keys the game asks for, and one it never defines.
    for (const char* key : {"loading", "story_1", "level", "buy", "weapon1", "isle", "pause",
                            "lose", "levelUser", "braveryIndicator", "no such key"}) {
        const std::string& value = table.text(key);
        (void)value;
    }
    for (const auto& [key, value] : table.getTexts()) {
        if (key.size() + value.size() > 2 * size + 16) __builtin_trap();  // grew from nothing
    }
    return 0;
}

}  // namespace fuzz_targets
