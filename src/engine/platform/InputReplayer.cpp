/*
 * Feeds a loaded recording back into a run and judges whether the run matched it. After load, the
 * caller passes its tick count to deliverDue, which moves a cursor through the events and calls
 * the matching sinks, and asks isOver whether to stop. Check points compare Random's global draw
 * count with the recorded one, so draws made by anything in the program count. The first mismatch
 * is kept, and finish turns it, the end tick and the summary into a verdict.
 */
#include "engine/platform/InputReplayer.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace engine {

// Rewinds the replay as well, so one object can load again. The two draw counts need no reset:
// they are read only once divergedAt_ is set, and all three are set together.
bool InputReplayer::load(const std::string& path, std::string& error) {
    if (!RunRecording::load(path, recording_, error)) return false;
    path_ = path;
    next_ = 0;
    divergedAt_ = -1;
    frame_ = {};
    // Takes the first frame size ahead of delivery, so currentFrame has an answer before the first
    // deliverDue. The cursor stays at 0, and the event is still handed over at its own tick.
    for (const RecordedEvent& event : recording_.events) {
        if (event.kind == RecordedEvent::Kind::Frame) {
            frame_ = event.frame;
            break;
        }
    }
    return true;
}

void InputReplayer::deliverDue(long long ticks, const Sinks& sinks) {
    const std::vector<RecordedEvent>& events = recording_.events;
    // Stops at the first event that is not yet due, which relies on the events being in tick
    // order. With ticks at 10, events of ticks 8 and 10 go out and one of 11 waits; a skipped tick
    // is caught up in the same way.
    while (next_ < events.size() && events[next_].tick <= ticks) {
        const RecordedEvent& event = events[next_++];
        switch (event.kind) {
            case RecordedEvent::Kind::Touch:
                if (sinks.touch) sinks.touch(event.phase, event.point);
                break;
            case RecordedEvent::Kind::Key:
                if (sinks.key) sinks.key(event.key, event.pressed);
                break;
            case RecordedEvent::Kind::Frame:
                frame_ = event.frame;
                if (sinks.frame) sinks.frame(event.frame);
                break;
            case RecordedEvent::Kind::Focus:
                if (sinks.focus) sinks.focus(event.pressed);
                break;
            case RecordedEvent::Kind::Pad:
                if (sinks.pad) sinks.pad(event.pad);
                break;
            case RecordedEvent::Kind::Sync:
                // Later mismatches mostly follow from the first, so only that one is kept. Draws
                // made by sinks called earlier in this loop are already counted here.
                if (divergedAt_ < 0 && Random::drawCount() != event.draws) {
                    divergedAt_ = event.tick;
                    drawsThen_ = event.draws;
                    drawsNow_ = Random::drawCount();
                }
                break;
        }
    }
}

bool InputReplayer::isOver(long long ticks) const {
    // A negative endTick means that no end was recorded.
    if (recording_.endTick >= 0) return ticks >= recording_.endTick;
    const long long last = recording_.events.empty() ? 0 : recording_.events.back().tick;
    // Both are never negative, so the difference cannot overflow.
    return ticks >= last && ticks - last >= RunRecording::kSyncEveryTicks;
}

InputReplayer::Verdict InputReplayer::finish(long long ticks, const std::string& summary,
                                             std::string& message) const {
    const std::string at = std::to_string(ticks) + " ticks";
    // A divergence comes first: it decides the verdict even if the recording has no end or the
    // replay stopped early.
    if (divergedAt_ >= 0) {
        message = "the replay went another way than the recorded run from tick " +
                  std::to_string(divergedAt_) + " on (" + std::to_string(drawsNow_) +
                  " random numbers drawn by then, " + std::to_string(drawsThen_) +
                  " in the recording)";
        return Verdict::Different;
    }
    if (recording_.endTick < 0) {
        message = "the recording has no end (its run was stopped or crashed)" +
                  (recording_.cutInLine > 0
                       ? "; it is cut in the middle of line " +
                             std::to_string(recording_.cutInLine) + ", which is left out"
                       : std::string()) +
                  "; replayed " + at + " the same way";
        return Verdict::Unfinished;
    }
    // Must come before the summary comparison, since a run stopped at tick 300 of 500 may well
    // have another summary without having diverged.
    if (ticks < recording_.endTick) {
        message = "the replay stopped after " + at + " of the recorded " +
                  std::to_string(recording_.endTick) + ", the same way so far";
        return Verdict::CutShort;
    }
    if (summary != recording_.summary) {
        // The recorded summary is the file's text and is cut like any quoted input; the
        // replayed one is the game's own and is shown whole.
        message = "the replay ended otherwise than the recorded run:\n  recorded: " +
                  quoteInput(recording_.summary) + "\n  replayed: " + summary;
        return Verdict::Different;
    }
    message = "the replay went the same way as the recorded run (" + at + ")";
    return Verdict::Same;
}

}  // namespace engine
