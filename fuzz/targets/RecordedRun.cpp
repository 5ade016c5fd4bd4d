#include <filesystem>
#include <fstream>

#include "FuzzInput.h"
#include "FuzzTargets.h"
#include "engine/platform/InputReplayer.h"
#include "engine/platform/RunRecording.h"

namespace fuzz_targets {

namespace {

// The recording as the recorder writes it: the header, each event, and the end if it has one.
std::string writtenBack(const engine::RunRecording& recording) {
    std::string text = recording.headerText();
    for (const engine::RecordedEvent& event : recording.events)
        text += engine::RunRecording::eventLine(event);
    if (recording.endTick >= 0)
        text += engine::RunRecording::endText(recording.endTick, recording.summary);
    return text;
}

bool frameIsDrawable(engine::Size frame) {
    const float largest = static_cast<float>(engine::RunRecording::kLargestFrameSide);
    return frame.width >= 0 && frame.height >= 0 && frame.width <= largest &&
           frame.height <= largest;
}

}  // namespace

// A recorded run's file: read as text, written back and read again (which must give the same
// text), then read from a file and replayed as the game does, a few ticks and then to its end.
int recordingFile(const std::uint8_t* data, std::size_t size) {
    const std::string text = asText(data, size);
    engine::RunRecording first;
    std::string error;
    if (!engine::RunRecording::parse(text, first, error)) {
        if (error.empty()) __builtin_trap();  // every refusal says why
        return 0;
    }
    const std::string written = writtenBack(first);
    engine::RunRecording second;
    if (!engine::RunRecording::parse(written, second, error)) __builtin_trap();
    if (writtenBack(second) != written) __builtin_trap();

    namespace fs = std::filesystem;
    const fs::path folder = storeFolder("recording");
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    const std::string path = (folder / "run.txt").string();
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << text;
    }
    engine::InputReplayer replayer;
    if (!replayer.load(path, error)) return 0;
    if (!frameIsDrawable(replayer.currentFrame())) __builtin_trap();
    long long delivered = 0;
    engine::InputReplayer::Sinks sinks;
    sinks.touch = [&](engine::TouchPhase, engine::Vec2) { ++delivered; };
    sinks.key = [&](engine::Key, bool) { ++delivered; };
    sinks.frame = [&](engine::Size frame) {
        if (!frameIsDrawable(frame)) __builtin_trap();
        ++delivered;
    };
    sinks.focus = [&](bool) { ++delivered; };
    long long ticks = 0;
    for (; ticks < 240 && !replayer.isOver(ticks); ++ticks) replayer.deliverDue(ticks, sinks);
    // Then everything left at once, as a run that got to the recording's last tick.
    const auto& events = replayer.recording().events;
    if (!events.empty() && !replayer.isOver(ticks)) {
        ticks = std::max(ticks, events.back().tick);
        replayer.deliverDue(ticks, sinks);
    }
    if (delivered > static_cast<long long>(events.size())) __builtin_trap();
    std::string message;
    replayer.finish(ticks, "summary", message);
    if (message.empty()) __builtin_trap();
    return 0;
}

}  // namespace fuzz_targets
