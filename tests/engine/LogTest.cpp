// What reaches stderr: control bytes from files never reach the terminal as they are, and a
// broken file says a few lines' worth and how many more there were.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/FileReport.h"
#include "engine/base/Log.h"

namespace {

TEST(Log, ControlBytesAndBytesThatAreNoUtf8AreEscaped) {
    // Newline, return and tab get their short names; the other escaped bytes become a backslash, x
    // and two hex digits. The bytes c2 9b are valid UTF-8 for U+009B, yet are escaped because that
    // code point is a C1 control. The last case stops two bytes into a three-byte sequence, so
    // both bytes are escaped. The nul case passes its length, 7, since a plain C string would end
    // after three characters.
    const std::pair<std::string, std::string> cases[] = {
        {"plain text, \"quoted\" and back\\slash", "plain text, \"quoted\" and back\\slash"},
        {"line\nfeed\rreturn\ttab", "line\\nfeed\\rreturn\\ttab"},
        {"\x1b[2J\x1b]0;title\x07", "\\x1b[2J\\x1b]0;title\\x07"},
        {std::string("nul\0end", 7), "nul\\x00end"},
        {"del\x7f", "del\\x7f"},
        {"k\xc3\xbcste \xe2\x82\xac \xf0\x9f\x90\x8a",
         "k\xc3\xbcste \xe2\x82\xac \xf0\x9f\x90\x8a"},
        {"c1 \xc2\x9b"
         "31m",
         "c1 \\xc2\\x9b31m"},
        {"lone \x9b and \xff, cut \xe2\x82", "lone \\x9b and \\xff, cut \\xe2\\x82"},
    };
    for (const auto& [raw, shown] : cases) EXPECT_EQ(engine::escapeControls(raw), shown) << shown;
}

TEST(Log, EveryReportIsEscaped) {
    testing::internal::CaptureStderr();
    engine::reportAlways("missing \"images/\x1b[31m.png\"");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "brinehook: missing \"images/\\x1b[31m.png\"\n");
}

TEST(FileReport, ShowsTwentyProblemsThenHowManyMoreThereWere) {
    engine::resetReportedProblems();
    testing::internal::CaptureStderr();
    {
        // The block ends the life of report before the captured text is read, so what it writes at
        // its end is counted too.
        engine::FileReport report("conf/Broken.csv");
        for (int line = 0; line < 1000; ++line) report.problemAt(line, "bad line");
        report.problem("and one about the whole file");
    }
    const std::string said = testing::internal::GetCapturedStderr();
    int lines = 0;
    for (char c : said) lines += c == '\n';
    EXPECT_EQ(lines, engine::FileReport::kShown + 1) << said;
    EXPECT_NE(said.find("conf/Broken.csv line 1: bad line\n"), std::string::npos);
    EXPECT_NE(said.find("conf/Broken.csv line 20: bad line\n"), std::string::npos);
    EXPECT_EQ(said.find("line 21:"), std::string::npos);
    // 1000 line problems and one about the whole file make 1001; 20 are shown, which leaves 981.
    EXPECT_NE(said.find("brinehook: conf/Broken.csv: 981 more problems not shown\n"),
              std::string::npos)
        << said;

    // A file with few problems shows them all and says nothing more.
    testing::internal::CaptureStderr();
    {
        engine::FileReport report("conf/Nearly.csv");
        report.problemAt(4, "one");
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "brinehook: conf/Nearly.csv line 5: one\n");
}

}  // namespace
