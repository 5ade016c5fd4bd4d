// A game controller's events in a recorded run: written and read back exactly, refused when
// they are not what a recorder writes, and handed over at their ticks; recordings made before
// controllers were recorded still read as they did.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/input/Gamepad.h"
#include "engine/platform/InputReplayer.h"
#include "engine/platform/RunRecording.h"

using engine::GamepadButton;
using engine::GamepadEvent;
using engine::GamepadStick;
using engine::RecordedEvent;
using engine::RunRecording;

namespace {

const std::string kHeadOf1 = "brinehook-replay 1\ngame brinehook 1.0.0\nseed 5\nstart\n";
const std::string kHeadOf2 = "brinehook-replay 2\ngame brinehook 1.0.0\nseed 5\nstart\n";

// Compares the fields an event's kind does not use as well, so a parsed event must leave them just
// as the factory functions do.
bool samePad(const GamepadEvent& a, const GamepadEvent& b) {
    return a.kind == b.kind && a.button == b.button && a.pressed == b.pressed &&
           a.stick == b.stick && a.value.x == b.value.x && a.value.y == b.value.y;
}

TEST(GamepadRecording, EveryControllerEventReadsBackExactly) {
    RunRecording written;
    written.game = "brinehook 1.0.0";
    written.seed = 9;
    // Ticks never go back, and two events share tick 4, so the order within one tick must survive
    // the round trip too.
    written.events = {
        RecordedEvent::padAt(0, GamepadEvent::connectedEvent(true)),
        RecordedEvent::padAt(3, GamepadEvent::buttonEvent(GamepadButton::A, true)),
        RecordedEvent::padAt(4, GamepadEvent::buttonEvent(GamepadButton::A, false)),
        RecordedEvent::padAt(4, GamepadEvent::buttonEvent(GamepadButton::RightTrigger, true)),
        // Values no short decimal writes exactly come back bit for bit.
        RecordedEvent::padAt(5, GamepadEvent::stickEvent(GamepadStick::Left, {1.0f / 3.0f, -1.0f})),
        RecordedEvent::padAt(6, GamepadEvent::stickEvent(GamepadStick::Right, {0.0f, 0.7071068f})),
        RecordedEvent::padAt(9, GamepadEvent::connectedEvent(false)),
    };
    written.endTick = 10;
    // Puts the text together from its three parts: the head, one line for each event, then the end
    // with its tick and summary.
    std::string text = written.headerText();
    for (const RecordedEvent& event : written.events) text += RunRecording::eventLine(event);
    text += RunRecording::endText(written.endTick, "{}");
    // rfind with position 0 can match only at the very start, so this checks a prefix without
    // searching the rest.
    EXPECT_EQ(text.rfind("brinehook-replay 2\n", 0), 0u);
    // The line breaks on both sides make each search match a whole line, not a piece of a longer
    // one. The trigger is written as "rt" and a connection as "plugged".
    for (const char* line : {"\n0 pad plugged\n", "\n3 pad button a down\n",
                             "\n4 pad button rt down\n", "\n9 pad unplugged\n"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
    }
    RunRecording read;
    std::string error;
    ASSERT_TRUE(RunRecording::parse(text, read, error)) << error << "\n" << text;
    // Must stop the test on a mismatch, since the loop below indexes both lists by the same
    // number.
    ASSERT_EQ(read.events.size(), written.events.size());
    for (std::size_t i = 0; i < read.events.size(); ++i) {
        EXPECT_EQ(read.events[i].kind, RecordedEvent::Kind::Pad);
        EXPECT_EQ(read.events[i].tick, written.events[i].tick);
        EXPECT_TRUE(samePad(read.events[i].pad, written.events[i].pad))
            << RunRecording::eventLine(read.events[i]);
    }
}

// Key and touch lines under the first format's head: three events, two of them on the same tick,
// with the end tick taken from the end line.
TEST(GamepadRecording, AFileOfTheFirstFormatStillReads) {
    RunRecording read;
    std::string error;
    ASSERT_TRUE(RunRecording::parse(kHeadOf1 + "2 key space down\n2 key space up\n"
                                               "3 touch began 10 20\nend 5\nsummary {}\n",
                                    read, error))
        << error;
    EXPECT_EQ(read.events.size(), 3u);
    EXPECT_EQ(read.endTick, 5);
}

// A line that must be refused, without its line break. The name becomes part of the test's name,
// so it may hold only letters, digits and underscores.
struct BadPadLine {
    const char* name;
    std::string line;
};

class GamepadRecordingRefusal : public testing::TestWithParam<BadPadLine> {};

TEST_P(GamepadRecordingRefusal, IsABadEvent) {
    RunRecording read;
    std::string error;
    EXPECT_FALSE(RunRecording::parse(kHeadOf2 + GetParam().line + "\n", read, error));
    EXPECT_NE(error.find("5: a bad event"), std::string::npos) << error;
}

// The 5 opening each line is its tick and is valid; the fault lies in what follows. The cases
// cover unknown words, missing or surplus parts, and stick values that are no number or lie past
// full travel, as 1.5 does.
INSTANTIATE_TEST_SUITE_P(Cases, GamepadRecordingRefusal,
                         testing::Values(BadPadLine{"UnknownButton", "5 pad button z down"},
                                         BadPadLine{"ButtonWithoutState", "5 pad button a"},
                                         BadPadLine{"ButtonHalfDown", "5 pad button a half"},
                                         BadPadLine{"UnknownStick", "5 pad stick middle 0 0"},
                                         BadPadLine{"StickPastItsTravel", "5 pad stick left 1.5 0"},
                                         BadPadLine{"StickNotANumber", "5 pad stick left nan 0"},
                                         BadPadLine{"StickOneValue", "5 pad stick right 0.5"},
                                         BadPadLine{"StickThreeValues",
                                                    "5 pad stick right 0.5 0 1"},
                                         BadPadLine{"PluggedWithMore", "5 pad plugged twice"},
                                         BadPadLine{"NoPadWord", "5 pad"},
                                         BadPadLine{"UnknownPadEvent", "5 pad rumble"}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(GamepadRecording, TheReplayerHandsControllerEventsOverAtTheirTicks) {
    // The process id keeps test processes running at the same time from writing to each other's
    // recording.
    const std::string path =
        testing::TempDir() + "brinehook-gamepad-recording-" + std::to_string(getpid()) + ".txt";
    // There is no end line here, and load() is still expected to accept the recording.
    const std::string text =
        kHeadOf2 + "0 pad plugged\n2 pad button start down\n2 pad stick left 0.5 -0.25\n";
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
    engine::InputReplayer replayer;
    std::string error;
    ASSERT_TRUE(replayer.load(path, error)) << error;
    // Removed right after loading, so delivery below works from memory, and nothing is left on
    // disk if a later check fails.
    std::remove(path.c_str());
    std::vector<GamepadEvent> got;
    engine::InputReplayer::Sinks sinks;
    sinks.pad = [&got](const GamepadEvent& event) { got.push_back(event); };
    // No event stands at tick 1. The one from tick 0 is handed over now, since everything up to
    // the given tick is due.
    replayer.deliverDue(1, sinks);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].kind, GamepadEvent::Kind::Connected);
    replayer.deliverDue(2, sinks);
    // Three in all, not four: the connection is not delivered again. The two events of tick 2 come
    // in the order they were written.
    ASSERT_EQ(got.size(), 3u);
    EXPECT_TRUE(samePad(got[1], GamepadEvent::buttonEvent(GamepadButton::Start, true)));
    // 0.5 and -0.25 are exact in binary, so comparing with == is sound here.
    EXPECT_TRUE(samePad(got[2], GamepadEvent::stickEvent(GamepadStick::Left, {0.5f, -0.25f})));
}

}  // namespace
