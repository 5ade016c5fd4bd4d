#pragma once

#include <cstdio>
#include <string>

#include "engine/platform/RunRecording.h"

namespace engine {

// Writes a recorded run as it goes (docs/replay-format.md): the header when it opens, then
// every touch, key and frame size with the tick it came on, a check point now and then, and the
// end with the game's summary. Each line is flushed at once, so a run that crashes leaves its
// recording up to the crash. A write that fails is reported once and the recording stops; the
// game goes on.
class InputRecorder {
public:
    InputRecorder() = default;
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    // Creates (or replaces) the file and writes the header; false with the reason in error.
    bool open(const std::string& path, const RunRecording& header, std::string& error);
    bool isOpen() const { return file_ != nullptr; }
    const std::string& path() const { return path_; }

    void touch(long long tick, TouchPhase phase, Vec2 point);
    void key(long long tick, Key key, bool pressed);
    void focus(long long tick, bool focused);
    void pad(long long tick, const GamepadEvent& event);
    // Written only when the size differs from the last one written.
    void frame(long long tick, Size pixels);
    void sync(long long tick, std::uint64_t draws);
    // Writes the end and closes the file; true when everything was written.
    bool finish(long long tick, const std::string& summary);

private:
    void event(const RecordedEvent& event);
    void write(const std::string& text);

    std::FILE* file_ = nullptr;
    std::string path_;
    Size lastFrame_;
    bool failed_ = false;
};

}  // namespace engine
