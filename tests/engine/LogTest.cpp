// What reaches stderr: control bytes from files never reach the terminal as they are, and a
// broken file says a few lines' worth and how many more there were.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/FileReport.h"
#include "engine/base/Log.h"

namespace {

TEST(Log, ControlBytesAndBytesThatAreNoUtf8AreEscaped) {
    // Quotes and backslashes pass unchanged, so a typed \n and a real line feed look alike once
    // shown: the result is for reading, not for turning back. The nul case gives its length of 7,
    // or the string would end at the zero byte. The c1 case is valid UTF-8 but still a control
    // character, so both its bytes are escaped; its literal is split because \x9b would take in
    // the digits after it.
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
    // The prefix and the closing line feed are added around the escaped text; that line feed is
    // the only control byte left.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "brinehook: missing \"images/\\x1b[31m.png\"\n");
}

TEST(Log, QuotedInputIsCutAfterThreeHundredCharactersAndSaysHowMuchMoreThereWas) {
    const std::string ellipsis = "\xe2\x80\xa6";
    const std::string euro = "\xe2\x82\xac";
    std::string euros;
    // Each sign takes three bytes: 903 in all, 900 shown after 300 characters, and 3 left over.
    for (int i = 0; i < 301; ++i) euros += euro;
    struct Case {
        std::string raw;
        std::string shown;
    };
    // The limit counts characters of input, while the rest is counted in bytes of input, whatever
    // its escapes would take: 1000000 - 300 = 999700. In the last case the a and 299 stray bytes
    // make up the 300, and 2001 - 300 = 1701 remain.
    const Case cases[] = {
        {"", ""},
        {"Boss\r", "Boss\\r"},
        {std::string(300, 'a'), std::string(300, 'a')},
        {std::string(301, 'a'), std::string(300, 'a') + ellipsis + " (1 more bytes)"},
        {std::string(1'000'000, 'x'), std::string(300, 'x') + ellipsis + " (999700 more bytes)"},
        // Characters are counted, and the cut never falls inside one.
        {euros, euros.substr(0, 900) + ellipsis + " (3 more bytes)"},
        // Escapes make the shown text longer, but only 300 characters of input are shown.
        {std::string(400, '\n'),
         [] {
             std::string escaped;
             for (int i = 0; i < 300; ++i) escaped += "\\n";
             return escaped;
         }() +
             ellipsis + " (100 more bytes)"},
        // A run of stray continuation bytes is no character that swallows the rest.
        {"a" + std::string(2000, '\x80'), "a" +
                                              [] {
                                                  std::string escaped;
                                                  for (int i = 0; i < 299; ++i) escaped += "\\x80";
                                                  return escaped;
                                              }() +
                                              ellipsis + " (1701 more bytes)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::quoteInput(c.raw), c.shown) << c.shown.substr(0, 80);
}

TEST(Log, AReportQuotingAHugeFieldStaysOneShortLine) {
    // A problem is reported once per process, so an equal one from an earlier test would keep this
    // one silent.
    engine::resetReportedProblems();
    testing::internal::CaptureStderr();
    engine::reportProblem("island '" + engine::quoteInput(std::string(1 << 20, 'c')) + "' skipped");
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_LT(said.size(), 400u);
    // 1 << 20 is 1048576, less the 300 shown. The text after the count shows that the cut takes
    // only the quoted field, not the rest of the message.
    EXPECT_NE(said.find("(1048276 more bytes)' skipped\n"), std::string::npos) << said;
}

TEST(FileReport, ShowsTwentyProblemsThenHowManyMoreThereWere) {
    engine::resetReportedProblems();
    testing::internal::CaptureStderr();
    {
        // The inner block matters: the count of hidden problems is written when the report is
        // destroyed, so that must happen before the captured output is read.
        engine::FileReport report("conf/Broken.csv");
        for (int line = 0; line < 1000; ++line) report.problemAt(line, "bad line");
        // The problem without a line counts like the others: 1001 in all, 20 shown, 981 not.
        report.problem("and one about the whole file");
    }
    const std::string said = testing::internal::GetCapturedStderr();
    int lines = 0;
    for (char c : said) lines += c == '\n';
    EXPECT_EQ(lines, engine::FileReport::kShown + 1) << said;
    EXPECT_NE(said.find("conf/Broken.csv line 1: bad line\n"), std::string::npos);
    EXPECT_NE(said.find("conf/Broken.csv line 20: bad line\n"), std::string::npos);
    EXPECT_EQ(said.find("line 21:"), std::string::npos);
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
