// CHANGELOG.md against the AppStream release notes: the version being built has its section, and
// every point of the notes stands in it word for word.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace {

std::string readSource(const char* path) {
    std::ifstream in(std::filesystem::path(BRINEHOOK_SOURCE_DIR) / path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(Changelog, TheBuiltVersionHasASectionWithEveryPointOfItsReleaseNotes) {
    const std::string project = readSource("CMakeLists.txt");
    std::smatch version;
    ASSERT_TRUE(
        std::regex_search(project, version, std::regex(R"(project\(Brinehook VERSION ([0-9.]+))")));
    const std::string changelog = readSource("CHANGELOG.md");
    const std::string heading = "\n## " + version[1].str() + "\n";
    const auto start = changelog.find(heading);
    ASSERT_NE(start, std::string::npos) << "CHANGELOG.md has no section " << heading;
    const auto end = changelog.find("\n## ", start + heading.size());
    const std::string section = changelog.substr(start, end - start);

    // The release's points, not those of the game's description above them.
    const std::string metainfo = readSource("packaging/metainfo.xml.in");
    const auto releases = metainfo.find("<releases>");
    ASSERT_NE(releases, std::string::npos) << "packaging/metainfo.xml.in has no releases";
    const std::string notes = metainfo.substr(releases);
    const std::regex point("<li>([^<]*)</li>");
    int points = 0;
    for (std::sregex_iterator it(notes.begin(), notes.end(), point), last; it != last; ++it) {
        ++points;
        EXPECT_NE(section.find("- " + (*it)[1].str() + "\n"), std::string::npos)
            << "CHANGELOG.md's " << version[1] << " misses the release note: " << (*it)[1];
    }
    EXPECT_GT(points, 0) << "packaging/metainfo.xml.in has no release notes";
}

}  // namespace
