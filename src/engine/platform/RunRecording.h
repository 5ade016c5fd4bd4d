#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Key.h"
#include "engine/input/Touch.h"
#include "engine/storage/Settings.h"

namespace engine {

// One thing that came in during a recorded run, with the number of ticks that had run when it
// came (it is delivered before the next tick).
struct RecordedEvent {
    enum class Kind {
        Touch,  // a touch in design units
        Key,    // a key going down or up
        Frame,  // the frame's size in pixels changed (the visible area follows it)
        Sync,   // a check point: how many random numbers the run had drawn by then
        Focus,  // the window lost the keyboard focus or got it back (pressed: got it)
        Pad,    // a game controller's button, stick, plugging in or pulling out (format 2 on)
    };
    long long tick = 0;
    Kind kind = Kind::Touch;
    TouchPhase phase = TouchPhase::Began;
    Vec2 point;
    Key key = Key::Other;
    bool pressed = false;
    Size frame;
    std::uint64_t draws = 0;
    GamepadEvent pad;

    static RecordedEvent touchAt(long long tick, TouchPhase phase, Vec2 point);
    static RecordedEvent keyAt(long long tick, Key key, bool pressed);
    static RecordedEvent frameAt(long long tick, Size pixels);
    static RecordedEvent syncAt(long long tick, std::uint64_t draws);
    static RecordedEvent focusAt(long long tick, bool focused);
    static RecordedEvent padAt(long long tick, const GamepadEvent& pad);
};

// A recorded run: what it needs to go the same way again (the game and its version, the seed,
// the language, the stored settings it started from and the game's own start, as named fields)
// and everything that came in, in order. The text file is described in docs/replay-format.md;
// a recorder writes it line by line as the run goes, so that a run that crashes leaves its
// recording up to the crash.
struct RunRecording {
    // Format 2 added the game controllers' events; a file of format 1 is read as it was.
    static constexpr int kFormatVersion = 2;
    static constexpr int kOldestFormatVersion = 1;
    // What a recording may hold: a file is read line by line within these, so that no file can
    // make the game take much memory or time. A real recording's lines are under 100 bytes, but
    // for a long text setting; a frame's side is the largest a renderer is asked to make; the
    // longest run is twelve hours.
    static constexpr std::uintmax_t kLargestFile = 64u << 20;
    static constexpr std::size_t kLongestLine = 4096;
    static constexpr int kLargestFrameSide = 8192;
    static constexpr long long kLongestRunTicks = 120LL * 60 * 60 * 12;
    // The first word of every recording.
    static constexpr std::string_view kMagic = "brinehook-replay";
    // A check point is written after every this many ticks.
    static constexpr long long kSyncEveryTicks = 120;

    std::string game;  // the program and its version, as --version prints them
    std::uint64_t seed = 0;
    std::string language;
    std::map<std::string, std::string> fields;  // the game's own
    std::vector<Settings::Entry> settings;
    std::vector<RecordedEvent> events;
    long long endTick = -1;  // -1: the recording stops short (the run was killed or crashed)
    std::string summary;     // the game's own summary at the end
    int cutInLine = 0;       // the line a crash cut in the middle (it is not read), or 0

    // Reads a recording; false with the reason, and the line it was found on, in error.
    static bool load(const std::string& path, RunRecording& recording, std::string& error);
    // The same from text, for load and for tests.
    static bool parse(const std::string& text, RunRecording& recording, std::string& error);

    // The file's parts, as the recorder writes them: everything before the first event, one
    // event, and the end.
    std::string headerText() const;
    static std::string eventLine(const RecordedEvent& event);
    static std::string endText(long long endTick, const std::string& summary);
};

}  // namespace engine
