/*
 * Writes a run's input to a file as text: open puts down the header, the event methods add a line
 * each, and finish adds the ending and closes the file. All of it passes through write, which
 * gives up at the first failure and leaves failed_ set for open and finish to report.
 */
#include "engine/platform/InputRecorder.h"

#include <cerrno>
#include <cstring>

#include "engine/base/Log.h"

namespace engine {

InputRecorder::~InputRecorder() {
    if (file_) std::fclose(file_);
}

bool InputRecorder::open(const std::string& path, const RunRecording& header, std::string& error) {
    file_ = std::fopen(path.c_str(), "wb");
    if (!file_) {
        error = "cannot write the recording \"" + path + "\": " + std::strerror(errno);
        return false;
    }
    path_ = path;
    failed_ = false;
    lastFrame_ = {};
    write(header.headerText());
    if (failed_) {
        error = "cannot write the recording \"" + path + "\"";
        return false;
    }
    return true;
}

void InputRecorder::touch(long long tick, TouchPhase phase, Vec2 point) {
    event(RecordedEvent::touchAt(tick, phase, point));
}

void InputRecorder::key(long long tick, Key key, bool pressed) {
    event(RecordedEvent::keyAt(tick, key, pressed));
}

void InputRecorder::pad(long long tick, const GamepadEvent& event) {
    // The parameter hides the method of the same name, hence this->.
    this->event(RecordedEvent::padAt(tick, event));
}

void InputRecorder::focus(long long tick, bool focused) {
    event(RecordedEvent::focusAt(tick, focused));
}

void InputRecorder::frame(long long tick, Size pixels) {
    // Can be called with an unchanged size: 1280x720 three times in a row gives one line.
    if (pixels.width == lastFrame_.width && pixels.height == lastFrame_.height) return;
    lastFrame_ = pixels;
    event(RecordedEvent::frameAt(tick, pixels));
}

void InputRecorder::sync(long long tick, std::uint64_t draws) {
    event(RecordedEvent::syncAt(tick, draws));
}

bool InputRecorder::finish(long long tick, const std::string& summary) {
    if (!file_) return false;
    write(RunRecording::endText(tick, summary));
    // Closing can fail too, and the handle is gone either way, so file_ is cleared to keep the
    // destructor from closing it again.
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    if (!closed && !failed_) {
        reportAlways("the recording \"" + path_ + "\" could not be finished");
        failed_ = true;
    }
    return !failed_;
}

void InputRecorder::event(const RecordedEvent& event) {
    if (file_) write(RunRecording::eventLine(event));
}

void InputRecorder::write(const std::string& text) {
    if (!file_ || failed_) return;
    // Flushing each piece means a run that crashes still leaves the events up to then.
    if (std::fwrite(text.data(), 1, text.size(), file_) != text.size() || std::fflush(file_) != 0) {
        reportAlways("the recording \"" + path_ + "\" stops here: " + std::strerror(errno));
        failed_ = true;
    }
}

}  // namespace engine
