#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Every reader of outside text, wrapped so that one input (a file's bytes) runs through it and
// through what the game then does with the result. The libFuzzer programs call one each; the
// regression test replays the kept inputs through all of them with the normal build.
namespace fuzz_targets {

using Entry = int (*)(const std::uint8_t* data, std::size_t size);

struct Target {
    const char* name;  // also the folder of its inputs in fuzz/corpus/
    Entry run;
};

int sequencesTable(const std::uint8_t* data, std::size_t size);
int levelsTable(const std::uint8_t* data, std::size_t size);
int islandPositionsTable(const std::uint8_t* data, std::size_t size);
int languageFile(const std::uint8_t* data, std::size_t size);
int skeletonData(const std::uint8_t* data, std::size_t size);
int textureAtlas(const std::uint8_t* data, std::size_t size);
int storedSettings(const std::uint8_t* data, std::size_t size);
int storeTable(const std::uint8_t* data, std::size_t size);
int preloadList(const std::uint8_t* data, std::size_t size);
int pictureFile(const std::uint8_t* data, std::size_t size);
int storedSteps(const std::uint8_t* data, std::size_t size);
int recordingFile(const std::uint8_t* data, std::size_t size);

const std::vector<Target>& allTargets();

// The bytes as text, as the asset reader hands them to the parsers.
inline std::string asText(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// A shipped file of the source tree, read once (empty when missing).
std::string sourceFile(const std::string& relativePath);

}  // namespace fuzz_targets
