// The text file rules and the choice of the language file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "data/TolvanI18n.h"
#include "engine/files/AssetFiles.h"
#include "engine/files/Device.h"

namespace {

// Checks how TolvanI18n turns a text into a map of keys and values, and which file it picks for a
// language. The TextFile tests need no files: they call fromText and pathForLanguage directly. The
// LanguageChoice tests go the whole way, writing files under a temporary asset root, setting a
// language override and then constructing a table that loads by itself. Root and override are
// shared by the whole program, so the fixture resets both after each test.
TEST(TextFile, LineRules) {
    struct Case {
        const char* why;
        const char* text;
        std::map<std::string, std::string> expected;
    };
    // A line continues when its first backslash is also its last character; that backslash gives
    // way to a line feed and the next line is added whole. In the case with "t\wo\" the first
    // backslash is at index 1, so the final one stays in the value and "three:3" becomes a key of
    // its own.
    const Case cases[] = {
        {"key before the first colon, value after it", "pause:Paused\n", {{"pause", "Paused"}}},
        {"blanks belong to key and value", " a : b \n", {{" a ", " b "}}},
        {"further colons belong to the value", "time:12:30: now\n", {{"time", "12:30: now"}}},
        {"an empty value", "empty:\n", {{"empty", ""}}},
        {"lines without a colon are notes",
         "note\nloading:Loading\nmore notes\n",
         {{"loading", "Loading"}}},
        {"a later key replaces an earlier one", "a:1\na:2\n", {{"a", "2"}}},
        {"a carriage return stays in the value", "a:1\r\nb:2", {{"a", "1\r"}, {"b", "2"}}},
        {"a trailing only backslash continues",
         "story:Once upon\\\na time\n",
         {{"story", "Once upon\na time"}}},
        {"continuation goes on while the rule holds",
         "s:one\\\ntwo\\\nthree\nnext:x\n",
         {{"s", "one\ntwo\nthree"}, {"next", "x"}}},
        {"a continued line is taken whole", "s:one\\\nkey:value\n", {{"s", "one\nkey:value"}}},
        {"a continued line may be empty", "s:one\\\n\nnext:x\n", {{"s", "one\n"}, {"next", "x"}}},
        {"a backslash elsewhere is ordinary", "path:a\\b\n", {{"path", "a\\b"}}},
        {"an earlier backslash stops the continuation",
         "s:a\\b\\\nnot:joined\n",
         {{"s", "a\\b\\"}, {"not", "joined"}}},
        {"a continued line with an earlier backslash ends the chain",
         "s:one\\\nt\\wo\\\nthree:3\n",
         {{"s", "one\nt\\wo\\"}, {"three", "3"}}},
        {"a trailing backslash on the last line", "s:end\\", {{"s", "end"}}},
        {"an empty text gives nothing", "", {}},
    };
    for (const Case& c : cases) {
        TolvanI18n table = TolvanI18n::fromText(c.text);
        EXPECT_EQ(table.getTexts(), c.expected) << c.why;
    }
}

TEST(TextFile, UnknownKeyIsEmptyAndThenPresent) {
    TolvanI18n table = TolvanI18n::fromText("a:1\n");
    // The lookup itself adds an empty entry for an unknown key, so it has to come before the count
    // below.
    EXPECT_EQ(table.text("missing"), "");
    EXPECT_EQ(table.getTexts().count("missing"), 1u);
    EXPECT_EQ(table.text("a"), "1");
}

TEST(TextFile, PathFollowsThePlainLanguageCode) {
    struct Case {
        const char* code;
        const char* path;
    };
    // A code of two letters is put in lower case and used, so "FR" gives strings.fr.txt. The
    // others fall back to English, which keeps slashes and dots in a code out of the path.
    for (Case c : {Case{"de", "texts/strings.de.txt"}, Case{"FR", "texts/strings.fr.txt"},
                   Case{"", "texts/strings.en.txt"}, Case{"../../x", "texts/strings.en.txt"},
                   Case{"e", "texts/strings.en.txt"}, Case{"d/", "texts/strings.en.txt"},
                   Case{"es_ES", "texts/strings.en.txt"}}) {
        EXPECT_EQ(TolvanI18n::pathForLanguage(c.code), c.path) << c.code;
    }
}

// Gives each test its own "texts" directory below a temporary asset root. It starts out empty, so
// a test decides by its write calls which languages exist.
class LanguageChoice : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = std::filesystem::temp_directory_path() /
                ("brinehook-texts-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root_ / "texts");
        previousRoot_ = engine::AssetFiles::getRoot();
        engine::AssetFiles::setRoot(root_.string());
    }
    void TearDown() override {
        engine::AssetFiles::setRoot(previousRoot_);
        engine::Device::setLanguageOverride("");
        std::filesystem::remove_all(root_);
    }
    void write(const std::string& name, const std::string& text) {
        // Binary mode keeps line feeds as given on every platform, and the unnamed stream closes
        // the file before a table reads it.
        std::ofstream(root_ / "texts" / name, std::ios::binary) << text;
    }
    static std::string pauseIn(const std::string& code) {
        // Must come before the table is constructed, because the constructor picks and loads the
        // file. Each call builds a new table, so no texts carry over from the previous language.
        engine::Device::setLanguageOverride(code);
        TolvanI18n table;
        return table.text("pause");
    }

    std::filesystem::path root_;
    std::string previousRoot_;
};

// The French and English values differ, so the result tells which file was read.
TEST_F(LanguageChoice, DeviceLanguageWithEnglishFallback) {
    write("strings.en.txt", "pause:Paused\n");
    write("strings.fr.txt", "pause:Pause\n");
    write("strings.es.txt", "");
    EXPECT_EQ(pauseIn("fr"), "Pause");
    EXPECT_EQ(pauseIn("de"), "Paused") << "no German file";
    EXPECT_EQ(pauseIn("es"), "Paused") << "an empty file counts as missing";
    EXPECT_EQ(pauseIn("en"), "Paused");
}

// The fallback file is missing too; the table is then empty and a lookup gives an empty text
// instead of failing.
TEST_F(LanguageChoice, NoEnglishFileLeavesEveryTextEmpty) {
    EXPECT_EQ(pauseIn("de"), "");
    EXPECT_EQ(pauseIn("en"), "");
}

}  // namespace
