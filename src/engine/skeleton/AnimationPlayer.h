#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/skeleton/Armature.h"

namespace engine {

// Plays the named animations of one armature. The clock is advanced from outside (the
// display's per-frame step); the pose is applied at once on play and after every advance.
//
// Timing: a play of n passes of an animation d seconds long ends in the advance that brings
// its clock to n x d (within a microsecond). From that advance on isPlaying() is false and
// the pose holds the last moment of the last pass. With the 1/120 s tick that is after
// ceil(120 n d) steps of the display. An endless play never ends by itself.
class AnimationPlayer {
public:
    using CompletionCallback = std::function<void(const std::string& animationName)>;

    explicit AnimationPlayer(Armature& armature) : armature_(armature) {}

    // Plays animation name from its start, replacing whatever was playing. times < 0 plays it
    // for ever, 0 as often as the animation says, n > 0 n times. An unknown name is reported,
    // stops the running animation and returns false.
    bool play(const std::string& name, int times = 0);
    // Stops the animation; the pose stays as it is.
    void stop();
    // Stops only if name is the animation playing.
    void stop(const std::string& name);
    bool isPlaying() const { return playing_; }
    bool isPlaying(const std::string& name) const;

    bool hasAnimation(const std::string& name) const;
    std::vector<std::string> getAnimationNames() const;
    // The animation last started (still playing or not), empty before the first play.
    const std::string& getLastAnimationName() const;
    // Seconds into the current pass.
    float getCurrentTime() const { return passTime_; }
    // Passes to play, -1 for endless.
    int getPlayTimes() const { return times_; }

    // Called once when a finite play ends by itself (not on stop or replacement). The callback
    // may start another animation.
    void setCompletionCallback(CompletionCallback callback) { onComplete_ = std::move(callback); }

    void advanceTime(float dt);

private:
    void applyPose();

    Armature& armature_;
    const AnimationData* current_ = nullptr;
    int times_ = 0;
    double elapsed_ = 0.0;
    float passTime_ = 0.0f;
    bool playing_ = false;
    CompletionCallback onComplete_;
};

}  // namespace engine
