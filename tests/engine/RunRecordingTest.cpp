// The recorded-run file (docs/replay-format.md) and its playback.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "engine/platform/InputReplayer.h"
#include "engine/platform/RunRecording.h"

using engine::InputReplayer;
using engine::Key;
using engine::RecordedEvent;
using engine::RunRecording;
using engine::Settings;
using engine::TouchPhase;

namespace {

RecordedEvent touch(long long tick, TouchPhase phase, float x, float y) {
    return RecordedEvent::touchAt(tick, phase, {x, y});
}

RecordedEvent key(long long tick, Key k, bool pressed) {
    return RecordedEvent::keyAt(tick, k, pressed);
}

RecordedEvent frame(long long tick, float w, float h) {
    return RecordedEvent::frameAt(tick, {w, h});
}

// draws is the total of random numbers drawn since the seed, not the number since the previous
// check point.
RecordedEvent sync(long long tick, std::uint64_t draws) {
    return RecordedEvent::syncAt(tick, draws);
}

// Int and Bool entries carry their value in number, with 1 for true, and leave text empty. Text
// entries carry it in text and keep number at 0.
Settings::Entry setting(const std::string& k, Settings::Entry::Kind kind, long long number,
                        const std::string& text = {}) {
    Settings::Entry entry;
    entry.key = k;
    entry.kind = kind;
    entry.number = number;
    entry.text = text;
    return entry;
}

// The whole file as the recorder writes it.
std::string fileOf(const RunRecording& recording, bool withEnd = true) {
    // The order is fixed by the format: header, events in the order of the list, then the end.
    // Without the end, the text is what a run that never finished leaves behind.
    std::string text = recording.headerText();
    for (const RecordedEvent& event : recording.events) text += RunRecording::eventLine(event);
    if (withEnd) text += RunRecording::endText(recording.endTick, recording.summary);
    return text;
}

// A recording that uses each kind of event and the values hardest to write as text. Several tests
// below rely on its numbers: the last event is at tick 130 and the end at 240.
RunRecording sample() {
    RunRecording r;
    r.game = "brinehook 1.0.0";
    // The largest unsigned 64-bit number, which a signed type could not hold on the way back.
    r.seed = 18446744073709551615ULL;
    r.language = "de";
    r.fields["play"] = "2-4";
    // The file is read line by line, so the line break in the value and the space in the name have
    // to be escaped to survive.
    r.fields["odd name"] = "a value with spaces\nand a line break";
    r.settings = {
        setting("coin_save_key", Settings::Entry::Kind::Int, -250),
        setting("first_time_key", Settings::Entry::Kind::Bool, 1),
        setting("with space\\and\tslash", Settings::Entry::Kind::Text, 0,
                "two\nlines \\ \x01 end "),
        setting("empty", Settings::Entry::Kind::Text, 0, ""),
    };
    // Ticks may repeat but never go back, or parse refuses the file. Events that share a tick,
    // such as the two at tick 2, keep the order they have here.
    r.events = {frame(0, 1360, 765), touch(2, TouchPhase::Began, 571.0f, -328.0f),
                // Floats that no short decimal writes exactly must come back bit for bit.
                touch(2, TouchPhase::Moved, 1504.0f, 527.99994f),
                touch(3, TouchPhase::Ended, 0.1f, 1.0f / 3.0f),
                touch(4, TouchPhase::Cancelled, 1e-7f, 1080.0f), key(5, Key::Escape, true),
                key(5, Key::Escape, false), key(6, Key::Other, true),
                RecordedEvent::focusAt(7, false), RecordedEvent::focusAt(9, true), sync(120, 11),
                frame(130, 1200, 800)};
    r.endTick = 240;
    r.summary = "{\"ticks\": 240, \"lives_lost_to\": {\"Crocodile\": 1}}";
    return r;
}

// Compares all fields, also those an event's kind does not use, so reading must leave these at the
// same defaults as the factory functions. Floats are compared with == on purpose: a tolerance
// would hide lost digits.
bool sameEvent(const RecordedEvent& a, const RecordedEvent& b) {
    return a.tick == b.tick && a.kind == b.kind && a.phase == b.phase && a.point.x == b.point.x &&
           a.point.y == b.point.y && a.key == b.key && a.pressed == b.pressed &&
           a.frame.width == b.frame.width && a.frame.height == b.frame.height && a.draws == b.draws;
}

TEST(RunRecording, ReadsBackEverythingItWritesExactly) {
    const RunRecording written = sample();
    RunRecording read;
    std::string error;
    ASSERT_TRUE(RunRecording::parse(fileOf(written), read, error)) << error << "\n"
                                                                   << fileOf(written);
    EXPECT_EQ(read.game, written.game);
    EXPECT_EQ(read.seed, written.seed);
    EXPECT_EQ(read.language, "de");
    EXPECT_EQ(read.fields, written.fields);
    // ASSERT and not EXPECT, because the loop below indexes both lists by the size of one. The
    // same goes for the events.
    ASSERT_EQ(read.settings.size(), written.settings.size());
    for (std::size_t i = 0; i < read.settings.size(); ++i) {
        EXPECT_EQ(read.settings[i].key, written.settings[i].key);
        EXPECT_EQ(read.settings[i].kind, written.settings[i].kind);
        EXPECT_EQ(read.settings[i].number, written.settings[i].number);
        EXPECT_EQ(read.settings[i].text, written.settings[i].text);
    }
    ASSERT_EQ(read.events.size(), written.events.size());
    for (std::size_t i = 0; i < read.events.size(); ++i) {
        EXPECT_TRUE(sameEvent(read.events[i], written.events[i]))
            << "event " << i << ": " << RunRecording::eventLine(read.events[i]);
    }
    EXPECT_EQ(read.endTick, 240);
    EXPECT_EQ(read.summary, written.summary);
}

TEST(RunRecording, IsPlainTextAPersonCanRead) {
    const std::string text = fileOf(sample());
    // A prefix test: the format line must come first and the game second. Version 2 is what gets
    // written, while the version 1 headers used further down are still read.
    EXPECT_EQ(text.rfind("brinehook-replay 2\ngame brinehook 1.0.0\n", 0), 0u) << text;
    // The line breaks on both sides make each text match a whole line only. Whole numbers are
    // written without decimals, so 571.0f appears as 571.
    for (const char* line :
         {"\nfield play 2-4\n", "\nsetting coin_save_key int -250\n", "\n2 touch began 571 -328\n",
          "\n5 key escape down\n", "\n7 focus lost\n", "\n9 focus gained\n", "\n120 sync 11\n",
          "\n130 frame 1200 800\n", "\nend 240\n"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
    }
}

TEST(RunRecording, ARecordingWithoutItsEndIsReadAsUnfinished) {
    RunRecording read;
    std::string error;
    ASSERT_TRUE(RunRecording::parse(fileOf(sample(), false), read, error)) << error;
    // An endTick of -1 marks a recording that has no end line. The events before that point are
    // all kept.
    EXPECT_EQ(read.endTick, -1);
    EXPECT_EQ(read.events.size(), sample().events.size());
    // Comments and blank lines, and Windows line ends, are no trouble.
    std::string text = "# a note\n\n" + fileOf(sample());
    std::string crlf;
    // Puts a carriage return before each line break. Breaks inside values are not affected, since
    // they are stored escaped and not as real line ends.
    for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    ASSERT_TRUE(RunRecording::parse(crlf, read, error)) << error;
    EXPECT_EQ(read.endTick, 240);
}

// One refused file. The name becomes part of the test's name, so it must be unique and made of
// letters, digits or underscores.
struct BadFile {
    const char* name;
    std::string text;
    const char* says;  // part of the error
};

class RunRecordingRefusal : public testing::TestWithParam<BadFile> {};

TEST_P(RunRecordingRefusal, SaysWhatIsWrongAndOnWhichLine) {
    RunRecording read;
    std::string error;
    // The error is checked for a part of its text only, so the wording around it can change
    // without touching the table.
    EXPECT_FALSE(RunRecording::parse(GetParam().text, read, error));
    EXPECT_NE(error.find(GetParam().says), std::string::npos) << error;
}

const std::string kHead = "brinehook-replay 1\ngame brinehook 1.0.0\nseed 5\nlanguage en\nstart\n";

// Most rows break one rule in a text that is otherwise well formed. LastTick uses the largest
// signed 64-bit number, to which no interval could be added without overflow, so the limit has to
// be checked first. LongLine puts 5001 bytes into a comment, which shows that the limit of 4096
// holds for lines that carry no data as well. The check point rows refuse events, ends and first
// checks that lie too far from the last known check or the start.
INSTANTIATE_TEST_SUITE_P(
    Cases, RunRecordingRefusal,
    testing::Values(
        BadFile{"Empty", "", "empty"},
        BadFile{"NotARecording", "P\x89NG\n", "not a brinehook recording"},
        BadFile{"ALaterFormat", "brinehook-replay 3\nseed 5\nstart\n", "format 3"},
        BadFile{"NoSeed", "brinehook-replay 1\nstart\n", "no seed"},
        BadFile{"BadSeed", "brinehook-replay 1\nseed -5\nstart\n", "2: a bad seed"},
        BadFile{"StopsInTheHeader", "brinehook-replay 1\nseed 5\n", "before \"start\""},
        BadFile{"UnknownHeaderLine", "brinehook-replay 1\nseed 5\nspeed 2\nstart\n", "speed"},
        BadFile{"BadSettingType", "brinehook-replay 1\nseed 5\nsetting a float 1\nstart\n",
                "setting"},
        BadFile{"BadBool", "brinehook-replay 1\nseed 5\nsetting a bool 2\nstart\n", "setting"},
        BadFile{"BadEscape", "brinehook-replay 1\nseed 5\nsetting a text x\\q\nstart\n", "setting"},
        BadFile{"UnknownEvent", kHead + "5 jump\n", "6: a bad event"},
        BadFile{"UnknownKey", kHead + "5 key f13 down\n", "a bad event"},
        BadFile{"TouchWithoutPoint", kHead + "5 touch began 10\n", "a bad event"},
        BadFile{"TouchNotANumber", kHead + "5 touch began 10 north\n", "a bad event"},
        BadFile{"NegativeTick", kHead + "-5 key p down\n", "a bad event"},
        BadFile{"EmptyFrame", kHead + "0 frame 0 1080\n", "a bad event"},
        BadFile{"BackInTime", kHead + "9 key p down\n8 key p up\n", "earlier"},
        BadFile{"EndBeforeLastEvent", kHead + "9 key p down\nend 8\n", "end comes before"},
        BadFile{"EventAfterEnd", kHead + "end 8\n9 key p down\n", "summary follows"},
        BadFile{"TwoSummaries", kHead + "end 8\nsummary {}\nsummary {}\n", "nothing follows"},
        // What no recorder writes, and what would take the game's memory or time.
        BadFile{"HugeFrame", kHead + "0 frame 30000 30000\n", "30000 x 30000 pixels"},
        BadFile{"WideFrame", kHead + "0 frame 40000 1000\n", "8192 a side"},
        BadFile{"TallFrame", kHead + "0 frame 1000 65536\n", "8192 a side"},
        BadFile{"EndOfNoRun", kHead + "end 1000000000000\n", "past the longest run"},
        BadFile{"EventOfNoRun", kHead + "100000000000 key space down\n", "past the longest run"},
        BadFile{"LastTick", kHead + "9223372036854775807 key space down\n", "past the longest"},
        BadFile{"PastTheChecks", kHead + "120 sync 5\n100000 key space down\n", "check point"},
        BadFile{"EndPastTheChecks", kHead + "120 sync 5\nend 100000\n", "check point"},
        BadFile{"FirstCheckLate", kHead + "480 sync 5\n", "check point"},
        BadFile{"LongLine", "brinehook-replay 1\n#" + std::string(5000, 'x') + "\n",
                "2: a line longer than 4096 bytes"},
        BadFile{"LongFirstLine", std::string(5000, 'x'), "1: a line longer"}),
    [](const auto& test) { return std::string(test.param.name); });

// Collects what the replayer hands over as text, so a test can compare content and order in one
// step.
struct Delivered {
    std::vector<std::string> log;
    // The callbacks hold a pointer to this object, so it must stay in place and outlive the sinks
    // it gave out.
    InputReplayer::Sinks sinks() {
        InputReplayer::Sinks s;
        // Only the phase and x are logged, and to_string prints six decimals: 0.1f becomes
        // "0.100000" and 1e-7f becomes "0.000000".
        s.touch = [this](TouchPhase phase, engine::Vec2 p) {
            log.push_back("touch " + std::to_string(static_cast<int>(phase)) + " " +
                          std::to_string(p.x));
        };
        s.key = [this](Key k, bool pressed) {
            log.push_back("key " + std::to_string(static_cast<int>(k)) +
                          (pressed ? " down" : " up"));
        };
        s.frame = [this](engine::Size f) { log.push_back("frame " + std::to_string(f.width)); };
        return s;
    }
};

// The replayer reads the recording from a file, as --replay does. The file's name is this
// process's own: ctest runs the tests of this file side by side.
InputReplayer replayerOf(const std::string& text) {
    // Tells apart the files made within one process, while the process id in the name tells apart
    // processes that run at the same time.
    static int made = 0;
    const std::string path = testing::TempDir() + "brinehook-run-recording-test-" +
                             std::to_string(getpid()) + "-" + std::to_string(++made) + ".txt";
    FILE* file = std::fopen(path.c_str(), "wb");
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
    InputReplayer replayer;
    std::string error;
    // EXPECT, since ASSERT returns without a value and cannot be used in a function that returns
    // one.
    EXPECT_TRUE(replayer.load(path, error)) << error;
    // The file is gone before the replayer is used, so load must have taken in all it needs.
    std::remove(path.c_str());
    return replayer;
}

TEST(InputReplayer, HandsOverEachEventBeforeTheTickAfterTheOneItCameOnInTheRecordedOrder) {
    RunRecording r = sample();
    r.events.erase(r.events.begin() + 8);  // the check point: the draws are not under test here
    InputReplayer replayer = replayerOf(fileOf(r));
    // The frame size is known straight after loading, so a window can be set up before the first
    // tick is delivered.
    EXPECT_EQ(replayer.currentFrame().width, 1360) << "the start's frame, before any tick";

    Delivered got;
    replayer.deliverDue(0, got.sinks());
    EXPECT_EQ(got.log, std::vector<std::string>{"frame 1360.000000"});
    got.log.clear();
    // Tick 1 has no events. The empty log also shows that the frame of tick 0 is not handed over a
    // second time.
    replayer.deliverDue(1, got.sinks());
    EXPECT_TRUE(got.log.empty());
    replayer.deliverDue(2, got.sinks());
    EXPECT_EQ(got.log, (std::vector<std::string>{"touch 0 571.000000", "touch 1 1504.000000"}));
    got.log.clear();
    // A tick skipped (a paused frame loop) still gets everything up to it, in order.
    replayer.deliverDue(6, got.sinks());
    const std::string other = "key " + std::to_string(static_cast<int>(Key::Other)) + " down";
    // The jump from tick 2 to 6 brings the touches of ticks 3 and 4, then both key events of tick
    // 5, then the one of tick 6.
    EXPECT_EQ(got.log, (std::vector<std::string>{"touch 2 0.100000", "touch 3 0.000000",
                                                 "key 1 down", "key 1 up", other}));
    got.log.clear();
    replayer.deliverDue(200, got.sinks());
    // Ticks 7 to 200 are passed in one call and leave one line, the frame change at tick 130.
    // Focus events have no callback in these sinks and so leave no trace in the log.
    EXPECT_EQ(got.log, std::vector<std::string>{"frame 1200.000000"});
    EXPECT_EQ(replayer.currentFrame().height, 800);
    // A finished recording is over from its end tick on: not at 239, but at 240.
    EXPECT_FALSE(replayer.isOver(239));
    EXPECT_TRUE(replayer.isOver(240));
}

TEST(InputReplayer, AnUnfinishedRecordingStopsOneCheckIntervalAfterItsLastLine) {
    InputReplayer replayer = replayerOf(fileOf(sample(), false));
    // The last line is at tick 130, and without an end line the replay runs one check interval
    // beyond it. Both sides of that limit are tested.
    EXPECT_FALSE(replayer.isOver(130 + RunRecording::kSyncEveryTicks - 1));
    EXPECT_TRUE(replayer.isOver(130 + RunRecording::kSyncEveryTicks));
}

// Check points compare the random numbers drawn: a run that draws as the recorded one did goes
// the same way; one draw more is another run, told at the first check point.
TEST(InputReplayer, TellsWhetherTheRunWentTheSameWay) {
    RunRecording r;
    r.seed = 3;
    // Totals since the seed: 4 draws by tick 120 and 9 by tick 240, so the second stretch must
    // draw 5 more.
    r.events = {sync(120, 4), sync(240, 9)};
    r.endTick = 240;
    r.summary = "{\"score\": 7}";
    std::string message;

    {
        InputReplayer replayer = replayerOf(fileOf(r));
        // The generator is shared by the whole process, so each block seeds it again before
        // drawing.
        engine::Random::seed(3);
        for (int i = 0; i < 4; ++i) engine::Random::next();
        // Empty sinks are enough here: the recording holds only check points, which the replayer
        // compares itself.
        replayer.deliverDue(120, {});
        for (int i = 0; i < 5; ++i) engine::Random::next();
        replayer.deliverDue(240, {});
        EXPECT_EQ(replayer.finish(240, r.summary, message), InputReplayer::Verdict::Same)
            << message;
        // finish can be asked more than once on the same replayer. Here the check points agree and
        // only the summary differs, which is enough for Different.
        EXPECT_EQ(replayer.finish(240, "{\"score\": 8}", message),
                  InputReplayer::Verdict::Different);
        EXPECT_NE(message.find("{\"score\": 8}"), std::string::npos) << message;
        // Stopping at 200, before the recorded end at 240, is CutShort even though the summary
        // matches.
        EXPECT_EQ(replayer.finish(200, r.summary, message), InputReplayer::Verdict::CutShort);
    }
    {
        InputReplayer replayer = replayerOf(fileOf(r));
        engine::Random::seed(3);
        // One draw too many: 5 against the recorded 4 at tick 120. With none added later, tick 240
        // disagrees as well (5 against 9), but divergedAt keeps the first.
        for (int i = 0; i < 5; ++i) engine::Random::next();
        replayer.deliverDue(120, {});
        replayer.deliverDue(240, {});
        EXPECT_EQ(replayer.divergedAt(), 120);
        EXPECT_EQ(replayer.finish(240, r.summary, message), InputReplayer::Verdict::Different)
            << "the summary may agree by chance; the check point does not";
        EXPECT_NE(message.find("tick 120"), std::string::npos) << message;
    }
    {
        InputReplayer replayer = replayerOf(fileOf(r, false));
        engine::Random::seed(3);
        for (int i = 0; i < 4; ++i) engine::Random::next();
        replayer.deliverDue(120, {});
        // Without an end line there is no recorded summary to compare, so the verdict is
        // Unfinished although the check point at 120 agreed.
        EXPECT_EQ(replayer.finish(360, "", message), InputReplayer::Verdict::Unfinished);
    }
}

// The recorded summary is the file's text and is quoted cut short; the replayed one is the
// game's own line and is shown whole.
TEST(InputReplayer, AMismatchQuotesTheRecordedSummaryCutShortAndTheReplayedOneWhole) {
    RunRecording r;
    r.seed = 3;
    // No draws are recorded and none are made, so the check point agrees and the summaries are all
    // that differs.
    r.events = {sync(120, 0)};
    r.endTick = 120;
    // Long enough that it has to be shortened in a message, yet with its keyword still under the
    // 4096 bytes a line may have, so the file loads.
    r.summary = "{\"score\": \"" + std::string(4000, 'r') + "\"}";
    InputReplayer replayer = replayerOf(fileOf(r));
    engine::Random::seed(3);
    replayer.deliverDue(120, {});
    const std::string replayed = "{\"score\": \"" + std::string(2000, 'p') + "\"}";
    std::string message;
    ASSERT_EQ(replayer.finish(120, replayed, message), InputReplayer::Verdict::Different);
    EXPECT_NE(message.find(replayed), std::string::npos) << "the game's own summary is whole";
    // Some of the recorded summary may be quoted, but fewer than 400 of its 4000 repeated letters
    // in a row.
    EXPECT_EQ(message.find(std::string(400, 'r')), std::string::npos) << message;
    EXPECT_NE(message.find("more bytes)"), std::string::npos) << message;
    // Beyond the replayed summary, the message may add less than 1000 bytes, however long the
    // recorded one is.
    EXPECT_LT(message.size(), replayed.size() + 1000) << message;
}

TEST(InputReplayer, AFileThatCannotBeReadIsAnErrorNamingIt) {
    InputReplayer replayer;
    std::string error;
    EXPECT_FALSE(replayer.load("/nonexistent/run.txt", error));
    EXPECT_NE(error.find("/nonexistent/run.txt"), std::string::npos) << error;
}

// Files that are no recording are refused by what they are, before anything is read from them:
// a pipe would block and a device never end.
TEST(InputReplayer, NoFileButARegularOneOfAtMost64MbIsRead) {
    const std::string folder =
        testing::TempDir() + "brinehook-odd-recordings-" + std::to_string(getpid());
    // Clears what an earlier run with the same process id may have left, since mkfifo fails when
    // the path exists.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder + "/folder");
    // Nothing ever writes to this pipe, so code that opened it for reading in the usual way would
    // hang here instead of failing.
    ASSERT_EQ(mkfifo((folder + "/pipe").c_str(), 0600), 0);
    const std::string large = folder + "/large.txt";
    { std::ofstream(large) << "brinehook-replay 1\n#"; }
    // Grows the file to 67108865 bytes, one more than 64 x 1048576. Its beginning is that of a
    // valid recording, so the size is what gets it refused.
    std::filesystem::resize_file(large, (64u << 20) + 1);
    const struct {
        std::string path;
        const char* says;
    } cases[] = {{folder + "/folder", "is a folder"},
                 {folder + "/pipe", "not a regular file"},
                 {"/dev/zero", "not a regular file"},
                 {large, "more than the 64 MB"}};
    for (const auto& c : cases) {
        InputReplayer replayer;
        std::string error;
        EXPECT_FALSE(replayer.load(c.path, error)) << c.path;
        // Each case must fail for its own reason. A general read error would not pass.
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
    std::filesystem::remove_all(folder);
}

// A crash can cut the last line anywhere: what comes before it is replayed, and the verdict says
// where the cut is.
TEST(InputReplayer, ARecordingCutInTheMiddleOfALineReplaysUpToItsLastWholeLine) {
    const std::string whole = fileOf(sample(), false);
    // whole ends with a line break, so this begins a new line that has none of its own. The
    // missing break is what marks the line as cut.
    const std::string cut = whole + "250 touch began 57";
    InputReplayer replayer = replayerOf(cut);
    // The fragment is dropped without making the load fail, so the count is that of the whole
    // lines.
    EXPECT_EQ(replayer.recording().events.size(), sample().events.size());
    // Lines count from 1: the cut line comes after as many lines as whole has line breaks.
    EXPECT_EQ(replayer.recording().cutInLine, std::count(whole.begin(), whole.end(), '\n') + 1);
    std::string message;
    EXPECT_EQ(replayer.finish(400, "", message), InputReplayer::Verdict::Unfinished);
    EXPECT_NE(
        message.find("cut in the middle of line " + std::to_string(replayer.recording().cutInLine)),
        std::string::npos)
        << message;
}

}  // namespace

namespace {

TEST(RunRecording, ALanguageReadsBackAsItWasWrittenWhateverItsBytes) {
    // Each value tests a different way to lose bytes. The second is given its length because a
    // zero byte would otherwise end it after one character. The third ends in a space that
    // trimming would remove. The fourth is a backslash followed by the letter n, which must not
    // come back as a line break.
    for (const std::string& language :
         {std::string("de"), std::string("\x06\x00", 2), std::string("a "), std::string("\\n")}) {
        RunRecording written = sample();
        written.language = language;
        RunRecording read;
        std::string error;
        ASSERT_TRUE(RunRecording::parse(fileOf(written), read, error)) << error;
        EXPECT_EQ(read.language, language);
    }
}

}  // namespace
