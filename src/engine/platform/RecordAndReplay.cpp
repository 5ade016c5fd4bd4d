/*
 * Writes a run's input to a file, or feeds a filed run back in place of the live input. prepare()
 * loads a replay and rewrites the launch options, start() fills the settings store or opens the
 * recording with its header, and attach() swaps the router's sinks; they are called in that order,
 * since each builds on what the one before left. During the run beforeTick() and afterTick() keep
 * ticks_ current, the stamp the recording sinks put on events that arrive between ticks. An
 * existing replayer_ or an open recorder_ selects the branch in the later steps, and finish()
 * closes the recording or judges the replay.
 */
#include "engine/platform/RecordAndReplay.h"

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/files/Device.h"
#include "engine/input/GamepadDispatcher.h"
#include "engine/input/KeyboardDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/ApplicationDelegate.h"
#include "engine/platform/EventRouter.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/storage/Settings.h"

namespace engine {

namespace {

constexpr const char* kReplayFolderPrefix = "brinehook-replay";

// stat follows symbolic links, and hard links share an inode, so a store file is recognised under
// another name too. A path that cannot be looked up counts as a different file.
bool sameFile(const struct stat& a, const std::string& path) {
    struct stat b {};
    return ::stat(path.c_str(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

std::string RecordAndReplay::recordPathProblem(const std::string& path,
                                               const std::string& storePath) {
    namespace fs = std::filesystem;
    const std::string quoted = "\"" + quoteInput(path) + "\"";
    // The store itself and the names SQLite gives its write-ahead log, shared memory and rollback
    // journal: for a store "d/s.db" the second one is "d/s.db-wal".
    const char* const sideFiles[] = {"", "-wal", "-shm", "-journal"};
    struct stat file {};
    if (::stat(path.c_str(), &file) != 0) {
        // Not there yet: it must not be where the store would make one of its files either.
        std::error_code error;
        // weakly_canonical resolves the part of the path that exists and tidies the rest, so
        // "d/../d/s.db-wal" still compares equal to the store's own name for that file.
        const fs::path wanted = fs::weakly_canonical(path, error);
        for (const char* suffix : sideFiles) {
            std::error_code ignored;
            if (!error && wanted == fs::weakly_canonical(storePath + suffix, ignored))
                return quoted + " is a file of the game's stored progress; record elsewhere";
        }
        return {};
    }
    for (const char* suffix : sideFiles) {
        if (sameFile(file, storePath + suffix))
            return quoted + " is a file of the game's stored progress; record elsewhere";
    }
    if (S_ISDIR(file.st_mode)) return quoted + " is a folder; record into a file";
    if (!S_ISREG(file.st_mode)) return quoted + " is not a regular file; record into a file";
    // An empty file holds nothing that could be lost, so it may be recorded into.
    if (file.st_size == 0) return {};
    // Only an earlier recording is written over.
    std::ifstream in(path, std::ios::binary);
    // A file shorter than the magic word makes the read fail and is refused like one with other
    // contents.
    std::string start(RunRecording::kMagic.size(), '\0');
    in.read(start.data(), static_cast<std::streamsize>(start.size()));
    if (!in || start != RunRecording::kMagic)
        return quoted + " is there and is not a recording; it is left as it is";
    return {};
}

bool RecordAndReplay::prepare(LaunchOptions& options, ApplicationDelegate& delegate,
                              std::string& error) {
    recordPath_ = options.input.recordPath;
    // Replays of processes that were killed outright left their folders behind.
    ThrowawayFolder::sweepStale(kReplayFolderPrefix);
    // Without a replay the options stay as they are; the record path waits for start(), which
    // needs the seed and the settings to be in force.
    if (options.input.replayPath.empty()) return true;
    replayer_ = std::make_unique<InputReplayer>();
    if (!replayer_->load(options.input.replayPath, error)) return false;
    const RunRecording& recording = replayer_->recording();
    const std::string version = delegate.versionText();
    // Another version is reported but does not stop the replay; a recording that names no game is
    // not compared.
    if (!recording.game.empty() && recording.game != version) {
        reportAlways("\"" + quoteInput(options.input.replayPath) + "\" was recorded with " +
                     quoteInput(recording.game) + " and this is " + version +
                     ": the replay may go another way");
    }
    if (!replayData_.create(kReplayFolderPrefix)) {
        error = "no folder for the replay's settings";
        return false;
    }
    // Taken before the next line replaces dataDir; afterwards the options would lead to the
    // throwaway folder.
    playerFolder_ = Settings::playerDirectory(options.dataDir);
    options.dataDir = replayData_.path();
    options.start.seed = recording.seed;
    options.start.hasSeed = true;
    options.start.language = recording.language;
    if (!delegate.takeRecordedRun(recording.fields, error)) {
        error = options.input.replayPath + ": " + error;
        return false;
    }
    return true;
}

bool RecordAndReplay::start(ApplicationDelegate& delegate, std::string& error) {
    // A replay leaves here, so a record path given along with it opens no recording. The settings
    // go into the shared store, which by now must be the one in the throwaway folder.
    if (replayer_) {
        for (const Settings::Entry& entry : replayer_->recording().settings) {
            Settings::shared().put(entry);
        }
        return true;
    }
    if (recordPath_.empty()) return true;
    RunRecording header;
    header.game = delegate.versionText();
    header.seed = Random::currentSeed();
    header.language = Device::languageCode();
    delegate.describeRecordedRun(header.fields);
    header.settings = Settings::shared().entries();
    // Checked before the recorder opens the path, so that a refused file is not touched.
    error = recordPathProblem(recordPath_, Settings::databasePath());
    if (!error.empty()) return false;
    return recorder_.open(recordPath_, header, error);
}

// The sinks capture this and router_ keeps a plain pointer, so this object must stay where it is
// and the router must live for as long as either is used. With neither a recording nor a replay
// the router keeps the sinks it has.
void RecordAndReplay::attach(EventRouter& router, std::function<void(Size)> applyFrame) {
    applyFrame_ = std::move(applyFrame);
    router_ = &router;
    if (replayer_) {
        // The recorded run's input stands in for the live one.
        router.pointer().setSink([](TouchPhase, Vec2) {});
        router.setKeySink([](Key, bool) {});
        router.setFocusSink([](bool) {});
        router.setGamepadSink([](const GamepadEvent&) {});
        return;
    }
    if (!recorder_.isOpen()) return;
    router.pointer().setSink([this](TouchPhase phase, Vec2 point) {
        // Written down before it is handed on, with the number of ticks run so far: a touch after
        // 120 ticks is stamped 120, and beforeTick(120) asks the replayer for what is due there.
        recorder_.touch(ticks_, phase, point);
        TouchDispatcher::instance().handleTouch(phase, point);
    });
    router.setKeySink([this](Key key, bool pressed) {
        recorder_.key(ticks_, key, pressed);
        KeyboardDispatcher::instance().handleKey(key, pressed);
    });
    router.setFocusSink([this](bool focused) {
        recorder_.focus(ticks_, focused);
        router_->tellDelegateFocus(focused);
    });
    router.setGamepadSink([this](const GamepadEvent& event) {
        recorder_.pad(ticks_, event);
        GamepadDispatcher::instance().handle(event);
    });
}

// During a replay this hands the due events straight to the dispatchers, past the router's sinks,
// which attach() has made deaf.
void RecordAndReplay::beforeTick(long long ticks) {
    ticks_ = ticks;
    if (!replayer_) return;
    InputReplayer::Sinks sinks;
    sinks.touch = [](TouchPhase phase, Vec2 point) {
        TouchDispatcher::instance().handleTouch(phase, point);
    };
    sinks.key = [](Key key, bool pressed) {
        KeyboardDispatcher::instance().handleKey(key, pressed);
    };
    sinks.pad = [](const GamepadEvent& event) { GamepadDispatcher::instance().handle(event); };
    sinks.frame = applyFrame_;
    sinks.focus = [this](bool focused) {
        if (router_) router_->tellDelegateFocus(focused);
    };
    replayer_->deliverDue(ticks, sinks);
}

void RecordAndReplay::afterTick(long long ticks) {
    ticks_ = ticks;
    // The count of random draws lets a replay notice that it has drifted. The interval is part of
    // the format: the reader refuses ticks that lie further than this past the last check point.
    if (recorder_.isOpen() && ticks % RunRecording::kSyncEveryTicks == 0) {
        recorder_.sync(ticks, Random::drawCount());
    }
}

Size RecordAndReplay::frameSize(Size real, long long ticks) {
    if (replayer_) {
        const Size recorded = replayer_->currentFrame();
        // Until the replay has a frame size with both sides above zero, the real one is used.
        return recorded.width > 0 && recorded.height > 0 ? recorded : real;
    }
    if (recorder_.isOpen()) recorder_.frame(ticks, real);
    return real;
}

bool RecordAndReplay::replayIsOver(long long ticks) const {
    return replayer_ && replayer_->isOver(ticks);
}

// A run that neither records nor replays succeeds at once. A replay first delivers what is still
// due, then compares its own summary with the recorded one.
bool RecordAndReplay::finish(long long ticks, const ApplicationDelegate& delegate) {
    if (recorder_.isOpen()) {
        if (!recorder_.finish(ticks, delegate.runSummary())) return false;
        std::printf("brinehook: %lld ticks recorded in %s (replay: brinehook --replay %s)\n", ticks,
                    recorder_.path().c_str(), recorder_.path().c_str());
        std::fflush(stdout);
        return true;
    }
    if (!replayer_) return true;
    // Check points due at the very end are checked too.
    replayer_->deliverDue(ticks, {});
    std::string message;
    const InputReplayer::Verdict verdict = replayer_->finish(ticks, delegate.runSummary(), message);
    if (verdict == InputReplayer::Verdict::Different) {
        // One report a line: the two summaries stand one above the other.
        for (std::size_t start = 0; start <= message.size();) {
            // For "a\nb" the first round reports "a" and moves start to 2; the second finds no
            // break, reports "b" and sets start to 4, past the size of 3, which ends the loop.
            std::size_t end = message.find('\n', start);
            if (end == std::string::npos) end = message.size();
            reportAlways(message.substr(start, end - start));
            start = end + 1;
        }
        return false;
    }
    std::printf("brinehook: %s\n", message.c_str());
    std::fflush(stdout);
    return true;
}

}  // namespace engine
