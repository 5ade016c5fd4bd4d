/*
 * Plays one animation at a time on an armature. play picks the animation and shows its first pose
 * at once; advanceTime adds up the ticks, turns the total into a time within the current pass and
 * calls applyPose, which rebuilds the whole pose from rest. The completion callback runs last.
 */
#include "engine/skeleton/AnimationPlayer.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/skeleton/Timeline.h"

namespace engine {

namespace {
// Clocks summed from float ticks drift by far less than this; it keeps the end of a play on
// the tick that reaches it exactly.
constexpr double kEndSlack = 1e-6;
// Gives getLastAnimationName something lasting to return a reference to before anything has
// played.
const std::string kNoName;
}  // namespace

bool AnimationPlayer::play(const std::string& name, int times) {
    const AnimationData* animation = armature_.getData().findAnimation(name);
    if (!animation) {
        reportProblem("armature \"" + armature_.getName() + "\" has no animation \"" + name + "\"");
        playing_ = false;
        return false;
    }
    current_ = animation;
    // Negative means endless, zero takes the animation's own playTimes, and a positive count is
    // used as given. advanceTime ends a play only when times_ is above zero.
    times_ = times < 0 ? -1 : times == 0 ? animation->playTimes : times;
    elapsed_ = 0.0;
    passTime_ = 0.0f;
    playing_ = true;
    applyPose();
    return true;
}

void AnimationPlayer::stop() {
    // The pose and current_ stay as they are, and the completion callback is not called.
    playing_ = false;
}

void AnimationPlayer::stop(const std::string& name) {
    if (current_ && current_->name == name) playing_ = false;
}

bool AnimationPlayer::isPlaying(const std::string& name) const {
    return playing_ && current_ && current_->name == name;
}

bool AnimationPlayer::hasAnimation(const std::string& name) const {
    return armature_.getData().findAnimation(name) != nullptr;
}

std::vector<std::string> AnimationPlayer::getAnimationNames() const {
    std::vector<std::string> names;
    for (const AnimationData& animation : armature_.getData().animations) {
        names.push_back(animation.name);
    }
    return names;
}

const std::string& AnimationPlayer::getLastAnimationName() const {
    return current_ ? current_->name : kNoName;
}

void AnimationPlayer::advanceTime(float dt) {
    if (!playing_ || !current_ || dt <= 0.0f) return;
    elapsed_ += dt;
    const double duration = current_->duration;
    bool finished = false;
    // With a duration of 0.5 and two plays the end is at 1.0, and a sum of 0.9999995 already
    // counts as reaching it. A zero duration with a positive count finishes on the first tick.
    if (times_ > 0 && elapsed_ + kEndSlack >= duration * times_) {
        elapsed_ = duration * times_;
        // The last pose is sampled at the full duration; fmod would give 0 here and jump back to
        // the first frame.
        passTime_ = current_->duration;
        playing_ = false;
        finished = true;
    } else if (duration > 0.0) {
        passTime_ = static_cast<float>(std::fmod(elapsed_, duration));
    } else {
        passTime_ = 0.0f;
    }
    applyPose();
    if (finished && onComplete_) {
        // The callback may play again or drop this player's display: nothing below touches
        // the player.
        CompletionCallback callback = onComplete_;
        callback(current_->name);
    }
}

void AnimationPlayer::applyPose() {
    // Tracks hold offsets from the rest pose: moves and rotations are added, scales multiplied.
    // Without the reset they would pile up on every tick.
    armature_.resetToRest();
    const float t = passTime_;
    for (const BoneTimeline& track : current_->bones) {
        BoneTransform& bone = armature_.boneLocal(track.bone);
        Vec2 move = sampleTrack(track.translate, t, Vec2{0.0f, 0.0f});
        Vec2 scale = sampleTrack(track.scale, t, Vec2{1.0f, 1.0f});
        bone.x += move.x;
        bone.y += move.y;
        bone.rotation += sampleTrack(track.rotate, t, 0.0f);
        bone.scaleX *= scale.x;
        bone.scaleY *= scale.y;
    }
    // Slot tracks replace values instead of adding to them; the slot's rest value is passed as the
    // fallback.
    for (const SlotTimeline& track : current_->slots) {
        armature_.setSlotOpacity(
            track.slot, sampleTrack(track.opacity, t, armature_.getSlotOpacity(track.slot)));
        armature_.setSlotPicture(
            track.slot, sampleTrack(track.picture, t, armature_.getSlotPicture(track.slot)));
    }
    // Has to come after the bone changes, as world transforms are worked out from the local ones.
    armature_.updateWorldTransforms();
}

}  // namespace engine
