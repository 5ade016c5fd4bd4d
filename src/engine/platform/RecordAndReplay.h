#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/platform/InputRecorder.h"
#include "engine/platform/InputReplayer.h"
#include "engine/platform/ThrowawayFolder.h"

namespace engine {

class ApplicationDelegate;
class EventRouter;
struct LaunchOptions;

// --record FILE and --replay FILE, hung into the application: a few calls from its start, its
// frame-size updates and its tick, and the router's touch and key sinks.
//
// Recording writes what the run starts from (the game's version, the seed, the language, every
// stored setting, the game's own start fields) and then every touch and key the game gets, with
// the tick it came before. Replaying starts from the same (in a throwaway settings folder, so the
// player's own progress is never touched), ignores the live mouse, fingers and keys, hands the
// recorded ones over at their ticks, keeps the recorded frame size, stops where the recorded run
// stopped, and tells whether the run went the same way.
class RecordAndReplay {
public:
    bool isRecording() const { return recorder_.isOpen(); }
    bool isReplaying() const { return replayer_ != nullptr; }

    // After the command line: loads the replay and puts its seed, language and a throwaway
    // settings folder into the options; the game takes its fields. false with the reason.
    bool prepare(LaunchOptions& options, ApplicationDelegate& delegate, std::string& error);
    // Once seed, language and settings folder are in force: a replay fills the settings store;
    // a recording writes its header. false with the reason.
    bool start(ApplicationDelegate& delegate, std::string& error);
    // Takes the router's touches, keys and focus changes (recording them, or dropping the live
    // ones when replaying). applyFrame sets a frame size that a replay hands over.
    void attach(EventRouter& router, std::function<void(Size)> applyFrame);

    // Around every tick, with the number of ticks run before it / after it.
    void beforeTick(long long ticks);
    void afterTick(long long ticks);
    // The frame size to use when the real one is `real`: a replay keeps the recorded one; a
    // recording writes it down.
    Size frameSize(Size real, long long ticks);
    // A replay's frame size at this point; zero when not replaying.
    Size replayFrame() const { return replayer_ ? replayer_->currentFrame() : Size{}; }
    // The player's own data folder during a replay (which plays on a throwaway one), for what
    // the player keeps, such as screenshots; empty when not replaying.
    const std::string& playerFolder() const { return playerFolder_; }
    // Why a run may not be recorded into path, or empty: it is a file of the store at storePath
    // (by device and inode, or by name when it is not there yet), no regular file, or a file
    // that is no recording.
    static std::string recordPathProblem(const std::string& path, const std::string& storePath);
    // The recorded run ended here.
    bool replayIsOver(long long ticks) const;
    // Writes the recording's end or judges the replay; returns false when a replay went another
    // way (or a recording could not be written), which fails the run.
    bool finish(long long ticks, const ApplicationDelegate& delegate);

private:
    InputRecorder recorder_;
    std::string recordPath_;
    std::unique_ptr<InputReplayer> replayer_;
    ThrowawayFolder replayData_;
    std::string playerFolder_;
    std::function<void(Size)> applyFrame_;
    EventRouter* router_ = nullptr;
    long long ticks_ = 0;  // when the router's sinks are called
};

}  // namespace engine
