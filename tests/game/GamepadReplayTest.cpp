// A run played with a game controller goes the same way again from its recording: the
// controller's events, written as a recording writes them and read back, handed over at their
// ticks to a fresh run of the same seed.
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "engine/input/GamepadDispatcher.h"
#include "engine/platform/RunRecording.h"
#include "support/VirtualPad.h"

using namespace gametest;
using engine::RecordedEvent;
using engine::RunRecording;

namespace {

constexpr int kRunTicks = 900;

struct RunEnd {
    std::uint64_t draws = 0;
    engine::Vec2 captain;
    int score = 0;
};

class GamepadReplay : public GameSceneTest {
protected:
    RunEnd end() const {
        return RunEnd{engine::Random::drawCount(), scene_->getCaptain()->getPosition(),
                      scene_->progress().getRunScore()};
    }
    // A fresh run of the same seed.
    void again() {
        scene_ = nullptr;
        stage_.reset();
        SetUp();
        start(1, 1, 2);
    }
};

TEST_F(GamepadReplay, ARecordedControllerRunGoesTheSameWayAgain) {
    start(1, 1, 2);
    ASSERT_TRUE(host().startGamepads());
    long long tick = 0;
    RunRecording recording;
    recording.game = "brinehook test";
    host().setGamepadSink([&](const engine::GamepadEvent& event) {
        recording.events.push_back(RecordedEvent::padAt(tick, event));
        engine::GamepadDispatcher::instance().handle(event);
    });
    {
        testsupport::VirtualPad pad;
        // What a player does: aims, throws, flicks, strikes, pauses and resumes.
        auto at = [&](long long when, const std::function<void()>& act) {
            for (; tick < when; ++tick) ticks(1);
            act();
        };
        at(10, [&] { pad.setStick(true, 0.8f, 0.6f); });
        at(70, [&] { pad.setStick(true, 0.0f, 0.0f); });
        at(80, [&] { pad.setButton(SDL_CONTROLLER_BUTTON_A, true); });
        at(84, [&] { pad.setButton(SDL_CONTROLLER_BUTTON_A, false); });
        at(300, [&] { pad.setStick(false, -1.0f, 0.3f); });
        at(304, [&] { pad.setStick(false, 0.0f, 0.0f); });
        at(420, [&] { pad.setButton(SDL_CONTROLLER_BUTTON_X, true); });
        at(425, [&] { pad.setButton(SDL_CONTROLLER_BUTTON_X, false); });
        at(500, [&] { pad.setButton(SDL_CONTROLLER_BUTTON_START, true); });
        at(502, [&] { pad.setButton(SDL_CONTROLLER_BUTTON_START, false); });
        at(560, [&] { pad.setButton(SDL_CONTROLLER_BUTTON_START, true); });
        at(562, [&] { pad.setButton(SDL_CONTROLLER_BUTTON_START, false); });
        at(600, [&] { pad.setTrigger(true, 1.0f); });
        at(640, [&] { pad.setTrigger(true, 0.0f); });
        at(kRunTicks, [] {});
    }
    host().setGamepadSink(nullptr);
    const RunEnd played = end();
    ASSERT_GE(recording.events.size(), 10u);

    // Through the file's text, as --replay reads it.
    std::string text = recording.headerText();
    for (const RecordedEvent& event : recording.events) text += RunRecording::eventLine(event);
    RunRecording read;
    std::string error;
    ASSERT_TRUE(RunRecording::parse(text, read, error)) << error;

    again();
    std::size_t next = 0;
    for (long long t = 0; t < kRunTicks; ++t) {
        while (next < read.events.size() && read.events[next].tick <= t) {
            engine::GamepadDispatcher::instance().handle(read.events[next++].pad);
        }
        ticks(1);
    }
    const RunEnd replayed = end();
    EXPECT_EQ(replayed.draws, played.draws);
    EXPECT_EQ(replayed.captain.x, played.captain.x);
    EXPECT_EQ(replayed.captain.y, played.captain.y);
    EXPECT_EQ(replayed.score, played.score);
}

}  // namespace
