#pragma once

#include <functional>
#include <string>

#include "engine/platform/RunRecording.h"

namespace engine {

// Plays a recorded run back: before each tick it hands over what came in after that many ticks
// in the recorded run (touches, keys, frame sizes), and checks at every check point that the run
// has drawn as many random numbers as the recorded one had. At the end it tells whether the run
// went the same way.
class InputReplayer {
public:
    struct Sinks {
        std::function<void(TouchPhase, Vec2)> touch;
        std::function<void(Key, bool)> key;
        std::function<void(Size)> frame;
        std::function<void(bool)> focus;
        std::function<void(const GamepadEvent&)> pad;
    };
    enum class Verdict {
        Same,        // the whole recorded run, ending with the same summary
        Different,   // it went another way (told at the first check point that differed)
        CutShort,    // the replay was stopped before the recorded run's end
        Unfinished,  // the recording has no end (its run was killed or crashed)
    };

    bool load(const std::string& path, std::string& error);
    const RunRecording& recording() const { return recording_; }
    const std::string& path() const { return path_; }

    // Hands over everything recorded after `ticks` ticks, in the recorded order.
    void deliverDue(long long ticks, const Sinks& sinks);
    // The frame size of the recorded run at this point: the last one handed over, else the
    // first one recorded (the run's start); zero when the recording has none.
    Size currentFrame() const { return frame_; }
    // The recorded run ended after this many ticks. A recording without an end stops one check
    // interval after its last line: the recorded run never reached the next check point.
    bool isOver(long long ticks) const;
    long long divergedAt() const { return divergedAt_; }

    // The verdict once the replay has stopped after `ticks` ticks with the game's summary; the
    // message says what happened in words.
    Verdict finish(long long ticks, const std::string& summary, std::string& message) const;

private:
    RunRecording recording_;
    std::string path_;
    std::size_t next_ = 0;
    Size frame_;
    long long divergedAt_ = -1;
    std::uint64_t drawsThen_ = 0;
    std::uint64_t drawsNow_ = 0;
};

}  // namespace engine
